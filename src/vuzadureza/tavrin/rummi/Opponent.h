#pragma once

#include "vuzadureza/tavrin/thinker/BotLevel.h"
#include "vuzadureza/tavrin/thinker/BotProfile.h"

#include <string_view>

namespace vuzadureza::tavrin::thinker {
class Strategy;
}

namespace vuzadureza::tavrin::rummi {

// One computer opponent the player can seat: a playing strategy, a skill that
// bounds how hard it thinks, and the name, picture and level dots the screens show.
// Immutable; the roster makes each one once and every game shares it.
class Opponent
{
public:
    // The roster makes the strategy object once; every seat of this entry shares it.
    Opponent(const thinker::BotProfile& aProfile, thinker::Strategy& aStrategy)
        : mProfile(&aProfile), mStrategy(&aStrategy)
    {
    }

    // The display name, also the seat's player name in a game.
    std::string_view name() const { return mProfile->name(); }
    // The number 0 to 5 of the opponent's strategy.
    int strategyIndex() const { return mProfile->strategy(); }
    // The opponent's strategy object, shared by every game it plays.
    thinker::Strategy& strategy() const { return *mStrategy; }
    const thinker::BotLevel& level() const { return mProfile->level(); }
    // The picture's name among the assets.
    std::string_view avatar() const { return mProfile->avatar(); }
    // Skill 1 to 5 (the level dots), also the opponent's weight in a table's difficulty.
    int skill() const { return mProfile->skill(); }

private:
    const thinker::BotProfile* mProfile;
    thinker::Strategy* mStrategy;
};

} // namespace vuzadureza::tavrin::rummi
