/*
 * Builds a seat's occupant, with a bot for a computer and none for any other kind, and finds a
 * computer's picture name in the roster.
 */
#include "vuzadureza/tavrin/context/SessionPlayer.h"

#include "vuzadureza/tavrin/thinker/BotProfile.h"

#include <utility>

namespace vuzadureza::tavrin::context {

SessionPlayer::SessionPlayer(std::shared_ptr<ServerPlayer> aPlayerInfo, Kind aType, int aBotId)
    : mInfo(std::move(aPlayerInfo)), mKind(aType)
{
    if (mKind == Kind::COMPUTER)
    {
        mBot.emplace(aBotId);
    }
}

std::string_view SessionPlayer::avatar() const
{
    if (!isComputer())
    {
        return {};
    }
    // Looked up by the server record's roster id, not by the constructor's aBotId.
    const thinker::BotProfile* entry = thinker::BotProfile::find(mInfo->botId());
    return entry ? entry->avatar() : std::string_view();
}

} // namespace vuzadureza::tavrin::context
