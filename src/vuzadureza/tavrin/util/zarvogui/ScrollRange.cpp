#include "vuzadureza/tavrin/util/zarvogui/ScrollRange.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

void ScrollRange::setTotal(double aTotal)
{
    mTotal = aTotal;
    mVisible = std::min(mVisible, mTotal);
    normalise();
}

void ScrollRange::setVisibleAmount(double aVisible)
{
    mVisible = std::min(aVisible, mTotal);
    normalise();
}

void ScrollRange::setValue(double aValue)
{
    mValue = aValue;
    normalise();
}

void ScrollRange::setValues(double aValue, double aTotal, double aVisible)
{
    mValue = aValue;
    mTotal = aTotal;
    mVisible = std::min(aVisible, aTotal);
    normalise();
}

double ScrollRange::maximumValue() const
{
    return std::max(0.0, mTotal - mVisible);
}

void ScrollRange::normalise()
{
    mValue = std::max(0.0, std::min(mValue, mTotal - mVisible));
}

double ScrollRange::page(double aPageSize, double aLineStep) const
{
    return std::isnan(aPageSize) ? mVisible - aLineStep : aPageSize;
}

double ScrollRange::thumbLength(double aTrackLength) const
{
    return mTotal > 0 ? aTrackLength * mVisible / mTotal : aTrackLength;
}

double ScrollRange::thumbOffset(double aTrackLength) const
{
    return mTotal > 0 ? aTrackLength * mValue / mTotal : 0;
}

double ScrollRange::dragValue(double aValueAtPress, double aOffset, double aTrackLength) const
{
    const double free = aTrackLength - thumbLength(aTrackLength);
    if (free <= 0)
    {
        return aValueAtPress;
    }
    return aValueAtPress + (mTotal - mVisible) * aOffset / free;
}

} // namespace vuzadureza::tavrin::util::zarvogui
