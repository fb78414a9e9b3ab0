/*
 * Works out a path of straight segments in start() and moves the node along it in update(). Each
 * segment gets its share of the total time by length, which keeps the speed even. Both methods end
 * through arrive(), which puts the node exactly on the target.
 */
#include "vuzadureza/tavrin/util/action/MoveAction.h"

#include "platform/display/Node.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::action {

namespace
{

// The curve is cut into pieces of about this many pixels.
constexpr double SEGMENT_PIXELS = 32;

} // namespace

MoveAction::MoveAction(std::shared_ptr<platform::Node> aNode, Vec2 aLocation)
    : mNode(std::move(aNode)), mLocation(aLocation)
{
}

// Read when the action starts; a later call does not alter the path or its timing.
MoveAction& MoveAction::setSpeed(double aSpeed)
{
    mSpeed = aSpeed;
    return *this;
}

MoveAction& MoveAction::setStartDirection(Vec2 aDirection)
{
    mStartDirection = aDirection;
    return *this;
}

void MoveAction::arrive()
{
    if (mNode)
    {
        mNode->setPosition(mLocation.x(), mLocation.y());
    }
    finish();
}

void MoveAction::addSegment(Vec2 aFrom, Vec2 aTo)
{
    MoveSegment segment;
    segment.start = aFrom;
    segment.delta = Vec2(aTo.x() - aFrom.x(), aTo.y() - aFrom.y());
    segment.length = segment.delta.length();
    mSegments.push_back(segment);
}

void MoveAction::start()
{
    mSegments.clear();
    mCurrent = 0;
    // A speed that is not a positive number, like no speed, places the node at once.
    if (!mNode || !(mSpeed > 0) || !std::isfinite(mSpeed))
    {
        arrive();
        return;
    }
    const Vec2 from(mNode->x(), mNode->y());
    if (from == mLocation)
    {
        arrive();
        return;
    }
    const Vec2 delta(mLocation.x() - from.x(), mLocation.y() - from.y());
    if (!mStartDirection)
    {
        addSegment(from, mLocation);
    }
    else
    {
        // The direction scales each axis of the way on its own. From (0, 0) to (100, 200) with
        // HORIZONTAL the control point is (100, 0), so the curve leaves sideways and ends
        // vertically.
        const Vec2 control(from.x() + mStartDirection->x() * delta.x(), from.y() + mStartDirection->y() * delta.y());
        // Counted from the straight distance: 223.6 pixels give 6 pieces, and anything under 64
        // gives 1, which is a straight line.
        const int count = std::max(1, static_cast<int>(std::floor(delta.length() / SEGMENT_PIXELS)));
        Vec2 previous = from;
        for (int i = 1; i <= count; ++i)
        {
            const double t = static_cast<double>(i) / count;
            const double u = 1 - t;
            // A quadratic Bezier point; the example above gives (75, 50) at t = 0.5. The last
            // point is the target itself, free of rounding.
            const Vec2 point = i == count ? mLocation
                                          : mScratch.setVec(from)
                                                .scale(u * u)
                                                .addScaled(2 * u * t, control)
                                                .addScaled(t * t, mLocation)
                                                .toVec2();
            addSegment(previous, point);
            previous = point;
        }
    }
    double total = 0;
    for (const MoveSegment& segment : mSegments)
    {
        total += segment.length;
    }
    mTime = total / mSpeed;
    // Guards the divisions below against a zero length and the frame loop against a time that is
    // not finite.
    if (!(total > 0) || !std::isfinite(mTime))
    {
        arrive();
        return;
    }
    for (MoveSegment& segment : mSegments)
    {
        segment.duration = mTime * segment.length / total;
    }
}

void MoveAction::update(double aElapsed)
{
    if (isFinished() || mSegments.empty())
    {
        return;
    }
    MoveSegment* segment = &mSegments[mCurrent];
    segment->elapsed += std::max(0.0, aElapsed);
    // A long frame can cross several segments.
    while (segment->elapsed >= segment->duration)
    {
        // Time left over goes to the next segment: 0.13 s spent on a segment of 0.10 s leaves 0.03
        // s for the following one.
        const double surplus = segment->elapsed - segment->duration;
        if (++mCurrent == mSegments.size())
        {
            arrive();
            return;
        }
        segment = &mSegments[mCurrent];
        segment->elapsed = surplus;
    }
    // The loop ends with elapsed below duration, so duration is above 0 and progress stays under
    // 1.
    const double progress = segment->elapsed / segment->duration;
    mScratch.setVec(segment->start).addScaled(progress, segment->delta);
    mNode->setPosition(mScratch.x, mScratch.y);
}

} // namespace vuzadureza::tavrin::util::action
