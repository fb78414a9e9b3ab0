#pragma once

#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/thinker/Bot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::context {

// The game context's view of one seat's occupant: the server's record of it
// (shared with the server, not copied), what kind of player it is and, for a
// computer, the bot that carries its adaptive thinking level from game to game.
class SessionPlayer
{
public:
    enum class Kind : int
    {
        HUMAN = 1,
        COMPUTER = 2,
        REMOTE = 3
    };

    // A computer gets a new bot for aBotId; no other kind has one.
    SessionPlayer(std::shared_ptr<ServerPlayer> aPlayerInfo, Kind aType,
                  int aBotId = thinker::Bot::NO_ROSTER_ID);

    const ServerPlayer& info() const { return *mInfo; }
    Kind kind() const { return mKind; }
    bool isComputer() const { return mKind == Kind::COMPUTER; }
    const std::string& name() const { return mInfo->name(); }

    // The computer's bot; nullptr for every other kind.
    thinker::Bot* bot() { return mBot ? &*mBot : nullptr; }
    const thinker::Bot* bot() const { return mBot ? &*mBot : nullptr; }

    // For a computer whose record carries a roster id, the name of that entry's
    // picture, which the application turns into a picture through its assets;
    // empty for every other occupant.
    std::string_view avatar() const;

private:
    std::shared_ptr<ServerPlayer> mInfo;
    Kind mKind;
    std::optional<thinker::Bot> mBot;
};

} // namespace vuzadureza::tavrin::context
