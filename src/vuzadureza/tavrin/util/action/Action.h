#pragma once

#include <cstdint>

namespace vuzadureza::tavrin::util::action {

// One visible change of a game spread over frames: begun once by the container that runs it, then updated
// once per frame with the frame's elapsed seconds until it declares itself finished. Card flights, pauses,
// callbacks and scrolling are actions; queues run them one after another, sets side by side. Actions are
// shared by identity (std::shared_ptr) between the code that builds them and the containers.
class Action
{
public:
    enum State : std::uint8_t
    {
        IDLE = 0,
        ACTIVE = 2,
        FINISHED = 3
    };

    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    State state() const { return mState; }
    bool isActive() const { return mState == ACTIVE; }
    bool isFinished() const { return mState == FINISHED; }

    // Called once per frame while active, with the seconds since the previous frame.
    virtual void update(double aElapsed);
    // Notice that a container drops this action while it is active; the state does not change.
    virtual void cancel();

protected:
    virtual void finish();
    // Called once, when the action is begun.
    virtual void start();

private:
    friend class ActionQueue;
    friend class ActionSet;

    // Only an idle action begins: nothing restarts a finished one, so an action that stands twice in a
    // queue runs once.
    void begin();

    State mState = IDLE;
};

} // namespace vuzadureza::tavrin::util::action
