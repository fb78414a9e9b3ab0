/*
 * Builds the record of a seat's occupant; without aOther it counts as human until setBotId says
 * otherwise.
 */
#include "vuzadureza/tavrin/context/ServerPlayer.h"

#include <utility>

namespace vuzadureza::tavrin::context {

ServerPlayer::ServerPlayer(std::string aName, int aId, int aSeat, const ServerPlayer* aOther)
    : mId(aId), mSeat(aSeat), mName(std::move(aName)), mBotId(aOther ? aOther->mBotId : NO_BOT)
{
}

} // namespace vuzadureza::tavrin::context
