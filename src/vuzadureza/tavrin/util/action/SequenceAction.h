#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vuzadureza::tavrin::util::action {

// Runs its own queue of steps one after another. Steps are usually added by the start callback, when the
// sequence begins, so that positions and cards are read when the step comes up rather than when the
// sequence was built; a step may add further steps while it runs (a loop is one step followed by a
// CallAction that adds the loop body again). The inner queue stays paused until the sequence starts.
//
// With auto-finish on, the sequence finishes once its queue has drained; with it off it runs until a
// subclass calls finish(), and then ends once its queue has drained. Cancelling a sequence does not clear
// its queue.
class SequenceAction : public Action
{
public:
    enum class AutoFinish : std::uint8_t
    {
        OFF,
        ON
    };

    // Receives the sequence that starts. Steps that refer back to the sequence may hold it by reference:
    // they are owned by it.
    using StartCallback = std::function<void(SequenceAction& aSequence)>;

    explicit SequenceAction(StartCallback aOnStart = {}, AutoFinish aAutoFinish = AutoFinish::ON);
    explicit SequenceAction(AutoFinish aAutoFinish);

    // Appends a step; returns the sequence so that calls can be chained.
    SequenceAction& add(std::shared_ptr<Action> aAction);
    // Cancels the running step and drops every step.
    void clear();

    void update(double aElapsed) override;

protected:
    void start() override;
    // Ends the sequence once its queue has drained, instead of at once.
    void finish() override;

    // Calls the start callback, when set, with this sequence.
    virtual void onStart();
    virtual void onUpdate(double aElapsed);
    // Runs once, just before the sequence finishes.
    virtual void onComplete();

private:
    void checkCompletion();

    bool mAutoFinish;
    StartCallback mOnStart;
    ActionQueue mSteps;
};

} // namespace vuzadureza::tavrin::util::action
