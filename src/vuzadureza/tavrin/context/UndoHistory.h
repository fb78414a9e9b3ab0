#pragma once

#include "vuzadureza/tavrin/context/UndoStep.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::context {

// The states of the human's turn so far, oldest first, and a cursor on the one
// that equals the game on screen. Only the live context keeps one; it is reset at
// the start of the turn and after every draw or trade, so those can't be undone,
// and it is empty outside the human's turn.
class UndoHistory
{
public:
    // The navigation kinds.
    static constexpr std::string_view UNDO = "undo";
    static constexpr std::string_view REDO = "redo";
    using Kinds = util::OrderedSet<std::string_view, 2>;

    UndoHistory(Context& aLive, const LiveScene& aScene) : mLive(aLive), mScene(aScene) {}
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Empties the history; with a position and a referee it starts with one step of them.
    void reset();
    void reset(const position::Position& aPosition, const TurnControl& aTurnControl);
    // Appends a step of the live state, dropping the steps that could have been
    // redone, unless the current step still matches the live state.
    void record();
    // UNDO when there is a step before the cursor, REDO when there is one after it.
    Kinds available() const;
    // The step at the cursor, or nullptr while the history is empty.
    const UndoStep* current() const;
    // Moves the cursor one step by the kind where it can; answers current().
    const UndoStep* go(std::string_view aKind);

    std::size_t size() const { return mSteps.size(); }
    int cursor() const { return mCursor; }

private:
    Context& mLive;
    const LiveScene& mScene;
    std::vector<std::unique_ptr<UndoStep>> mSteps;
    int mCursor = -1;
};

} // namespace vuzadureza::tavrin::context
