/*
 * Keeps the turn's steps in a list with a cursor, which is -1 exactly when the list is empty.
 * reset starts the list anew, record adds a step behind the cursor, and go only moves the cursor,
 * leaving the caller to apply the step it returns.
 */
#include "vuzadureza/tavrin/context/UndoHistory.h"

namespace vuzadureza::tavrin::context {

void UndoHistory::reset()
{
    mSteps.clear();
    mCursor = -1;
}

void UndoHistory::reset(const position::Position& aPosition, const TurnControl& aTurnControl)
{
    mSteps.clear();
    mSteps.push_back(std::make_unique<UndoStep>(mLive, mScene, &aPosition, &aTurnControl));
    mCursor = 0;
}

void UndoHistory::record()
{
    if (const UndoStep* step = current(); step != nullptr && step->matchesLive(mLive, mScene))
    {
        return;
    }
    // With four steps and the cursor at 1, two are kept, the new one becomes the third and the
    // cursor moves to 2.
    mSteps.resize(static_cast<std::size_t>(mCursor + 1));
    mSteps.push_back(std::make_unique<UndoStep>(mLive, mScene));
    mCursor = static_cast<int>(mSteps.size()) - 1;
}

UndoHistory::Kinds UndoHistory::available() const
{
    Kinds kinds;
    if (mCursor > 0)
    {
        kinds.add(UNDO);
    }
    if (mCursor + 1 < static_cast<int>(mSteps.size()))
    {
        kinds.add(REDO);
    }
    return kinds;
}

const UndoStep* UndoHistory::current() const
{
    return mCursor >= 0 ? mSteps[static_cast<std::size_t>(mCursor)].get() : nullptr;
}

const UndoStep* UndoHistory::go(std::string_view aKind)
{
    if (aKind == UNDO && mCursor > 0)
    {
        --mCursor;
    }
    else if (aKind == REDO && mCursor + 1 < static_cast<int>(mSteps.size()))
    {
        ++mCursor;
    }
    return current();
}

} // namespace vuzadureza::tavrin::context
