/*
 * Keeps a computer seat's thinking level within its allowed range. The constructor settles the
 * roster id first, because clampToSkill dereferences the roster row without a null check; adapt
 * then moves the level by at most one step and clamps it again.
 */
#include "vuzadureza/tavrin/thinker/Bot.h"

#include "vuzadureza/tavrin/thinker/BotProfile.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <string>

namespace vuzadureza::tavrin::thinker {

Bot::Bot(int aBotId, int aActualLevel) : mBotId(aBotId), mLevel(aActualLevel)
{
    if (mBotId < 0)
    {
        mBotId = NO_ROSTER_ID;
        return;
    }
    if (!BotProfile::isRosterId(mBotId))
    {
        util::Log::warning("bot: roster id " + std::to_string(mBotId) +
                           " names no opponent, playing without one");
        mBotId = NO_ROSTER_ID;
        return;
    }
    // The start level is clamped too: 5 becomes 2 at EASY, stays 5 at MEDIUM and becomes 10 at
    // HARD.
    clampToSkill();
}

void Bot::adapt(int aMyCards, int aHumanCards)
{
    if (aMyCards > aHumanCards)
    {
        ++mLevel;
    }
    else if (aMyCards < aHumanCards)
    {
        --mLevel;
    }
    if (mBotId == NO_ROSTER_ID)
    {
        mLevel = std::clamp(mLevel, BotLevel::MIN_THINKING, BotLevel::MAX_THINKING);
        mIdiotLevel = 0;
        return;
    }
    clampToSkill();
}

void Bot::clampToSkill()
{
    const BotLevel& skill = BotProfile::find(mBotId)->level();
    mLevel = skill.clampLevel(mLevel);
    mIdiotLevel = skill.idiotLevel();
}

} // namespace vuzadureza::tavrin::thinker
