#pragma once

#include "vuzadureza/tavrin/util/MutableVec2.h"
#include "vuzadureza/tavrin/util/Vec2.h"
#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Node;
}

namespace vuzadureza::tavrin::util::action {

// Moves one display node to a place in its parent's coordinates at a steady speed.
// Without a start direction the path is a straight line; with one it is a quadratic
// curve that leaves along that direction (with HORIZONTAL: leaves sideways and arrives
// from above or below), cut into straight segments of about 32 pixels. The whole path
// is worked out when the action starts; each frame only advances along it.
class MoveAction : public Action
{
public:
    static constexpr Vec2 HORIZONTAL{1, 0};

    MoveAction(std::shared_ptr<platform::Node> aNode, Vec2 aLocation);

    // Pixels per second; 0 (the default) places the node at once.
    MoveAction& setSpeed(double aSpeed);
    MoveAction& setStartDirection(Vec2 aDirection);

    const Vec2& location() const { return mLocation; }
    // The path's pieces and the seconds it takes, once started.
    std::size_t segmentCount() const { return mSegments.size(); }
    double time() const { return mTime; }

    void update(double aElapsed) override;

protected:
    void start() override;

private:
    // One straight piece of the path, run at the path's speed.
    struct MoveSegment
    {
        Vec2 start;
        Vec2 delta;
        double length = 0;
        double duration = 0;
        double elapsed = 0;
    };

    void arrive();
    void addSegment(Vec2 aFrom, Vec2 aTo);

    std::shared_ptr<platform::Node> mNode;
    Vec2 mLocation;
    double mSpeed = 0;
    double mTime = 0;
    std::optional<Vec2> mStartDirection;
    std::size_t mCurrent = 0;
    MutableVec2 mScratch;
    std::vector<MoveSegment> mSegments;
};

} // namespace vuzadureza::tavrin::util::action
