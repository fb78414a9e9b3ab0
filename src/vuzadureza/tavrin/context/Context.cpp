#include "vuzadureza/tavrin/context/Context.h"

#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <stdexcept>

namespace vuzadureza::tavrin::context {

Context::Context()
    : mGameType(std::make_shared<const rummi::GameType>()),
      mTurnControl(std::make_unique<TurnControl>(*this)),
      mPosition(std::make_unique<position::Position>(*this))
{
}

Context::Context(const Context& aOther)
    : mGameType(aOther.mGameType),
      mTurnControl(aOther.turnControl().copyFor(*this)),
      mPosition(aOther.copyPosition(*this))
{
}

Context::~Context() = default;

void Context::setGameType(std::shared_ptr<const rummi::GameType> aGameRules)
{
    if (!aGameRules)
    {
        throw std::invalid_argument("a context needs a game type");
    }
    mGameType = std::move(aGameRules);
}

void Context::setTurnControl(std::unique_ptr<TurnControl> aTurnControl)
{
    mTurnControl = std::move(aTurnControl);
}

std::unique_ptr<position::Position> Context::copyPosition(Context& aContext) const
{
    return std::make_unique<position::Position>(aContext, *mPosition);
}

void Context::explainIfNone(MoveMessageId /*aId*/)
{
}

void Context::clearExplanation()
{
}

void Context::recordExplanation(MoveMessageId /*aId*/, std::span<const int> /*aArguments*/)
{
}

} // namespace vuzadureza::tavrin::context
