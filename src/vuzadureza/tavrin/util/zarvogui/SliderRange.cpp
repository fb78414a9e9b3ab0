#include "vuzadureza/tavrin/util/zarvogui/SliderRange.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

SliderRange::SliderRange(double aMinimum, double aMaximum, double aValue, double aInterval)
    : mMinimum(aMinimum), mMaximum(std::max(aMinimum, aMaximum)), mValue(aValue), mInterval(aInterval)
{
    limitAndSnap();
}

void SliderRange::setMinimum(double aMinimum)
{
    mMinimum = aMinimum;
    mMaximum = std::max(mMaximum, aMinimum);
    limitAndSnap();
}

void SliderRange::setMaximum(double aMaximum)
{
    mMaximum = aMaximum;
    mMinimum = std::min(mMinimum, aMaximum);
    limitAndSnap();
}

void SliderRange::setValue(double aValue)
{
    mValue = aValue;
    limitAndSnap();
}

void SliderRange::setInterval(double aInterval)
{
    mInterval = aInterval;
    limitAndSnap();
}

void SliderRange::setFraction(double aFraction)
{
    setValue(mMinimum + aFraction * (mMaximum - mMinimum));
}

double SliderRange::fraction() const
{
    return mMaximum > mMinimum ? (mValue - mMinimum) / (mMaximum - mMinimum) : 0;
}

double SliderRange::snap(double aValue, double aMinimum, double aMaximum, double aInterval)
{
    if (!(aInterval > 0))
    {
        return aValue;
    }
    const double steps = std::floor((aValue - aMinimum) / aInterval + 0.5);
    double snapped = aMinimum + steps * aInterval;
    if (steps > 0 && snapped > aMaximum)
    {
        snapped -= aInterval;
    }
    return snapped;
}

void SliderRange::limitAndSnap()
{
    mValue = std::clamp(mValue, mMinimum, mMaximum);
    mValue = snap(mValue, mMinimum, mMaximum, mInterval);
}

} // namespace vuzadureza::tavrin::util::zarvogui
