#pragma once

#include "vuzadureza/tavrin/context/LiveScene.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::context {

class Context;
class TurnControl;

// One state of the human's turn: a copy of the position and of the referee with
// its account of the turn, both bound to the live context, and the scene's table
// arrangement and hand order at the moment the step was made.
class UndoStep
{
public:
    // From the given position and referee, or from the live context's own when
    // none are given; the layouts always come from the scene as it is now.
    UndoStep(Context& aLive, const LiveScene& aScene, const position::Position* aPosition = nullptr,
             const TurnControl* aTurnControl = nullptr);
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    ~UndoStep();

    const position::Position& position() const { return *mPosition; }
    const TurnControl& turnControl() const { return *mTurnControl; }
    const LiveScene::TableArrangement& tableLayout() const { return mTableLayout; }
    const std::string& handLayout() const { return mHandLayout; }

    // The live position, the scene's table arrangement and hand order still equal this step's.
    bool matchesLive(const Context& aLive, const LiveScene& aScene) const;

private:
    std::unique_ptr<position::Position> mPosition;
    std::unique_ptr<TurnControl> mTurnControl;
    LiveScene::TableArrangement mTableLayout;
    std::string mHandLayout;
};

} // namespace vuzadureza::tavrin::context
