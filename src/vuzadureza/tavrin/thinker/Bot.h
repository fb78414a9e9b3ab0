#pragma once

#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

namespace vuzadureza::tavrin::thinker {

class BotProfile;

// A computer seat's live state: its roster id and its thinking level L, which
// starts at 5 and moves one step per turn towards keeping the game close. A bot
// holding more cards than the human thinks harder, one holding fewer thinks
// less, always within its roster entry's skill. L lasts as long as the seat's
// bot, so it carries over from game to game at one table.
class Bot
{
public:
    static constexpr int NO_ROSTER_ID = -1;
    static constexpr int START_LEVEL = 5;

    // An id outside the roster (as from a damaged saved table) is logged and
    // taken as no roster id, so nothing ever looks up a missing entry.
    explicit Bot(int aBotId, int aActualLevel = START_LEVEL);

    int botId() const { return mBotId; }
    int level() const { return mLevel; }
    double idiotLevel() const { return mIdiotLevel; }

    // Once at the start of each of the seat's turns, before its search: compares
    // the cards in the mover's hand with those in the human's hand in the turn's
    // position. A bot without a roster id stays within the levels of play and
    // drops no candidate moves.
    void adapt(int aMyCards, int aHumanCards);

    ThinkingLimits makeLimits() const { return ThinkingLimits(mLevel, mIdiotLevel); }

private:
    void clampToSkill();

    int mBotId;
    int mLevel;
    double mIdiotLevel = 0;
};

} // namespace vuzadureza::tavrin::thinker
