#include "vuzadureza/tavrin/util/zarvogui/ScrollPhysics.h"

#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

double ScrollPhysics::rubberBand(double aRequested, double aContentSize, double aVisibleSize,
                                 double aRubberLength)
{
    if (aContentSize <= aVisibleSize)
    {
        return 0;
    }
    const double max = aContentSize - aVisibleSize;
    if (aRequested >= 0 && aRequested <= max)
    {
        return aRequested;
    }
    const double base = aRequested < 0 ? 0 : max;
    const double excess = aRequested - base;
    const double sign = excess < 0 ? -1 : 1;
    return base + sign * aRubberLength * (1 - std::exp(-std::abs(excess) / aRubberLength));
}

double ScrollPhysics::decay(double aElapsedSeconds, Edge aEdge)
{
    const double factor = aEdge == Edge::BEYOND ? EDGE_DECAY_FACTOR : 1;
    return std::exp(-DECAY * factor * aElapsedSeconds);
}

double ScrollPhysics::animatedScrollSpeed(double aDistance, double aUnit)
{
    return 10 * std::sqrt(aDistance / aUnit) * aUnit;
}

double ScrollPhysics::animatedScrollSeconds(double aDistance, double aUnit)
{
    return aDistance > 0 ? aDistance / animatedScrollSpeed(aDistance, aUnit) : 0;
}

void VelocitySamples::add(std::int64_t aMillis, double aX, double aY)
{
    mSamples.push_back({aMillis, aX, aY});
    while (mSamples.size() > 1 && mSamples.front().millis <= aMillis - ScrollPhysics::VELOCITY_WINDOW_MILLIS)
    {
        mSamples.pop_front();
    }
}

std::int64_t VelocitySamples::span() const
{
    return mSamples.empty() ? 0 : mSamples.back().millis - mSamples.front().millis;
}

VelocitySamples::Velocity VelocitySamples::velocity() const
{
    const std::int64_t dt = span();
    if (dt <= 0)
    {
        return {};
    }
    const Sample& oldest = mSamples.front();
    const Sample& newest = mSamples.back();
    return {1000.0 * (newest.x - oldest.x) / static_cast<double>(dt),
            1000.0 * (newest.y - oldest.y) / static_cast<double>(dt)};
}

} // namespace vuzadureza::tavrin::util::zarvogui
