#pragma once

#include "vuzadureza/tavrin/thinker/BotLevel.h"

#include <string_view>

namespace vuzadureza::tavrin::thinker {

// The fixed data of one of the sixteen roster entries: name, strategy number,
// skill, picture and stars. The roster builds its opponents from these rows;
// a seat's bot reads its skill here, so the game model can hold bots without
// the computer opponent's library.
class BotProfile
{
public:
    // Roster ids are 0 to COUNT - 1.
    static constexpr int COUNT = 16;

    // Whether an id (from a saved table or a seat) names a roster entry.
    static constexpr bool isRosterId(int aId) { return aId >= 0 && aId < COUNT; }

    // The row of a roster id, or nullptr for an id that names no entry.
    static const BotProfile* find(int aId);

    constexpr BotProfile(std::string_view aName, int aStrategy, BotLevel aLevel,
                         std::string_view aAvatar, int aSkill)
        : mName(aName), mStrategy(aStrategy), mLevel(aLevel), mAvatar(aAvatar), mSkill(aSkill)
    {
    }

    std::string_view name() const { return mName; }
    // The strategy number 0 to 5.
    int strategy() const { return mStrategy; }
    const BotLevel& level() const { return mLevel; }
    // The name of the opponent's picture among the assets.
    std::string_view avatar() const { return mAvatar; }
    // Stars 1 to 5.
    int skill() const { return mSkill; }

private:
    std::string_view mName;
    int mStrategy;
    BotLevel mLevel;
    std::string_view mAvatar;
    int mSkill;
};

} // namespace vuzadureza::tavrin::thinker
