/*
 * Checks how a bot's level follows the game. The roster entry behind the bot's id sets the start
 * level and its bounds, adapt() compares the two hands after a turn and moves the level by at most
 * one, and makeLimits() hands the current level on to the search. Ids without an entry fall back
 * to a bot with the full range of levels.
 */
#include "vuzadureza/tavrin/thinker/Bot.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {

namespace {

// The two hand sizes given to adapt() and the level expected after that call.
struct Turn
{
    int myCards;
    int humanCards;
    int levelAfter;
};

struct AdaptCase
{
    const char* what;
    int botId;
    int startLevel;
    std::vector<Turn> turns;
};

// More cards than the human raise the level, fewer lower it, equal hands leave it. The medium
// entry with 10 cards against 8 goes from 5 to 6; the hard one stays at 10 even with 2 against 14,
// because its range has no lower level.
const std::vector<AdaptCase> ADAPT_CASES = {
    {"hard entry stays at 10", 12, 10, {{14, 3, 10}, {2, 14, 10}, {7, 7, 10}}},
    {"easy entry falls to 1 and stays", 0, 2, {{5, 9, 1}, {4, 9, 1}, {3, 9, 1}}},
    {"easy entry climbs back to 2 only", 0, 2, {{5, 9, 1}, {9, 5, 2}, {10, 5, 2}}},
    {"medium entry climbs three steps", 4, 5, {{10, 8, 6}, {11, 8, 7}, {12, 8, 8}}},
    {"medium entry tops out at 10", 4, 5,
     {{9, 2, 6}, {9, 2, 7}, {9, 2, 8}, {9, 2, 9}, {9, 2, 10}, {9, 2, 10}}},
    {"medium entry falls towards 1", 9, 5,
     {{1, 9, 4}, {1, 9, 3}, {1, 9, 2}, {1, 9, 1}, {1, 9, 1}, {8, 8, 1}}},
    {"equal hands leave the level", 6, 5, {{7, 7, 5}, {0, 0, 5}}},
};

} // namespace

TEST(BotTest, LevelAdaptsTurnByTurn)
{
    for (const AdaptCase& c : ADAPT_CASES)
    {
        SCOPED_TRACE(c.what);
        Bot bot(c.botId);
        EXPECT_EQ(bot.botId(), c.botId);
        EXPECT_EQ(bot.level(), c.startLevel);
        int turn = 0;
        // One bot plays through the turns of a case, so an expected level builds on the one before
        // and the order of the turns matters.
        for (const Turn& t : c.turns)
        {
            SCOPED_TRACE(++turn);
            bot.adapt(t.myCards, t.humanCards);
            EXPECT_EQ(bot.level(), t.levelAfter);
            // The limits are made anew after adapt(), so they must carry the new level.
            EXPECT_EQ(bot.makeLimits().level(), t.levelAfter);
        }
    }
}

TEST(BotTest, WeakestEntriesOverlookMovesInTheirLimits)
{
    Bot weakest(0);
    weakest.adapt(3, 9);
    EXPECT_EQ(weakest.idiotLevel(), 1);
    EXPECT_EQ(weakest.makeLimits().idiotLevel(), 1);
    EXPECT_FALSE(weakest.makeLimits().mayBreakMelds());

    EXPECT_EQ(Bot(2).makeLimits().idiotLevel(), 0);
    EXPECT_EQ(Bot(4).makeLimits().idiotLevel(), 0);
}

TEST(BotTest, StartLevelIsClampedByTheEntry)
{
    // The wanted level is pulled into the entry's range: 1 becomes 10 for the hard entry and 7
    // becomes 2 for the easy one, while 8 lies within the medium one.
    EXPECT_EQ(Bot(12, 1).level(), 10);
    EXPECT_EQ(Bot(1, 7).level(), 2);
    EXPECT_EQ(Bot(5, 8).level(), 8);
}

// The stand-in seats carry no roster id; adapting them must not reach for an entry.
TEST(BotTest, BotWithoutRosterIdAdaptsWithinThePlayLevels)
{
    Bot bot(Bot::NO_ROSTER_ID);
    EXPECT_EQ(bot.botId(), -1);
    EXPECT_EQ(bot.level(), 5);
    // Five turns lead from 5 to 10, and the other three show that it stops there. Below, nine of
    // the twelve lead down to 1.
    for (int turn = 0; turn < 8; ++turn)
    {
        bot.adapt(12, 1);
    }
    EXPECT_EQ(bot.level(), 10);
    for (int turn = 0; turn < 12; ++turn)
    {
        bot.adapt(1, 12);
    }
    EXPECT_EQ(bot.level(), 1);
    EXPECT_EQ(bot.idiotLevel(), 0);
}

TEST(BotTest, IdOutsideTheRosterIsLoggedAndDropped)
{
    std::vector<std::string> lines;
    // The sink refers to the local lines, so the former sink must be back before this test ends.
    const auto previous = util::Log::setSink(
        [&](util::Log::Level, std::string_view aLine) { lines.emplace_back(aLine); });
    const Bot beyond(16);
    const Bot negative(-7);
    util::Log::setSink(previous);

    EXPECT_EQ(beyond.botId(), Bot::NO_ROSTER_ID);
    EXPECT_EQ(beyond.level(), 5);
    EXPECT_EQ(negative.botId(), Bot::NO_ROSTER_ID);
    // Two ids were dropped but one line written: 16 is reported, while the negative id is taken as
    // "no entry" without a word.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("16"), std::string::npos);
}

} // namespace vuzadureza::tavrin::thinker
