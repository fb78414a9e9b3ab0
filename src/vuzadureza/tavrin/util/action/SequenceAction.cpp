/*
 * Drives an inner queue through the action's own start and update, and tests for the end after
 * each of them. finish() only permits the end; checkCompletion() brings it about.
 */
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

#include <utility>

namespace vuzadureza::tavrin::util::action {

SequenceAction::SequenceAction(StartCallback aOnStart, AutoFinish aAutoFinish)
    : mAutoFinish(aAutoFinish == AutoFinish::ON), mOnStart(std::move(aOnStart))
{
    mSteps.setActive(false);
}

SequenceAction::SequenceAction(AutoFinish aAutoFinish) : SequenceAction(StartCallback{}, aAutoFinish) {}

SequenceAction& SequenceAction::add(std::shared_ptr<Action> aAction)
{
    mSteps.add(std::move(aAction));
    return *this;
}

void SequenceAction::clear()
{
    mSteps.clear();
}

void SequenceAction::start()
{
    // Called while the queue is still paused, so all steps are in place before the first one
    // begins.
    onStart();
    mSteps.setActive(true);
    checkCompletion();
}

void SequenceAction::update(double aElapsed)
{
    mSteps.update(aElapsed);
    onUpdate(aElapsed);
    checkCompletion();
}

void SequenceAction::finish()
{
    mAutoFinish = true;
}

void SequenceAction::onStart()
{
    if (mOnStart)
    {
        mOnStart(*this);
    }
}

void SequenceAction::onUpdate(double) {}

void SequenceAction::onComplete() {}

void SequenceAction::checkCompletion()
{
    // The state test keeps onComplete() from running again if a finished sequence is updated once
    // more.
    if (isActive() && mAutoFinish && mSteps.isEmpty())
    {
        onComplete();
        Action::finish();
    }
}

} // namespace vuzadureza::tavrin::util::action
