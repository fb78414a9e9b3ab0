/*
 * Pins how a table tells the time since its last play, weighs its difficulty, keeps its statistics
 * and reads back from its stored form, then how it starts and restarts games. The tests run under
 * a manual clock, so the times a table stamps are exact. Tables that need a game type go on the
 * fixture's list, whose types are registered by name, while the others stand alone. PlayingTable
 * adds a live context to that fixture, and its tests look for a dealt game after runUntilIdle()
 * has let the context work.
 */
#include "vuzadureza/tavrin/rummi/Table.h"

#include "../context/LiveFixture.h"
#include "../util/ScratchFolder.h"

#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/thinker/BotProfile.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using server::GameOver;

// Each text is its id followed by its placeholder, so a test sees which row and which number.
class IdTexts final : public LanguageTexts
{
public:
    // A text that takes no number keeps its {0}, as in "table.played.now {0}", while a filled one
    // ends in the number, as in "table.played.minutes 59".
    std::string get(std::string_view aId) const override { return std::string(aId) + " {0}"; }
};

// Wall time in milliseconds at which the manual clock starts.
constexpr std::int64_t WALL = 1'798'690'408'000;

// Member order matters: the scoped clock refers to the clock and the list to the types, so what is
// referred to is built first and destroyed last.
struct TableTest : ::testing::Test
{
    util::ManualClock clock{0, WALL};
    util::ScopedClock scopedClock{clock};
    GameTypes types;
    TableList list{nullptr, &types};

    TableTest()
    {
        // The one type registered here; a table finds it by the name "Test Rummy", and a table
        // with another name finds none.
        GameType test;
        test.setName("Test Rummy");
        types.add(test);
    }

    // Makes a table and puts it on the list, through which it reaches the registered types. The
    // opponents are bot ids for seat 1 onwards, as seat 0 is the player's, and a time limit of 0
    // means no timer.
    std::shared_ptr<Table> listed(std::vector<int> aOpponents, int aTimeLimit = 0)
    {
        auto table = std::make_shared<Table>("Test Rummy", std::move(aOpponents), aTimeLimit);
        EXPECT_TRUE(list.add(table));
        return table;
    }
};

struct PlayedCase
{
    std::int64_t seconds;
    std::string text;
};

// The cases sit on both sides of each change of unit. Whole units count and the rest is dropped:
// 3'599 s is 59 minutes, 5'184'000 s is 60 days and so 1 period, and 31'535'999 / 5'184'000 gives
// 6 periods. One second later, at 365 days, years take over.
TEST_F(TableTest, TheTimeSinceTheLastPlayIsShownInItsUnit)
{
    const std::vector<PlayedCase> cases{
        {0, "table.played.now {0}"},
        {59, "table.played.now {0}"},
        {60, "table.played.minutes 1"},
        {3'599, "table.played.minutes 59"},
        {3'600, "table.played.hours 1"},
        {86'399, "table.played.hours 23"},
        {86'400, "table.played.days 1"},
        {5'183'999, "table.played.days 59"},
        {5'184'000, "table.played.periods 1"},
        {31'535'999, "table.played.periods 6"},
        {31'536'000, "table.played.years 1"},
        {94'608'000, "table.played.years 3"},
    };
    const IdTexts texts;
    Table table("Test Rummy", {1});
    EXPECT_EQ(table.lastPlayedText(texts), "table.played.never {0}");
    // An empty result still counts as a play and stamps the time. The clock stands at 0 here, so
    // the seconds of each case are the age itself.
    table.count({}, {}, 0);
    for (const PlayedCase& c : cases)
    {
        // Set, not advanced, so no case builds on the one before it.
        clock.setMillis(c.seconds * 1000);
        EXPECT_EQ(table.lastPlayedText(texts), c.text) << c.seconds << " s";
    }
}

// The expected value is a weighted mean: with two opponents the sum is divided by 5, and a timer
// brings its own term and a sixth weight. Multiplying back by the weights leaves the timer's term
// alone, which is 100 at 20 seconds and 100 - 500 / 7 = 28.571 at 120 seconds.
TEST_F(TableTest, TheDifficultyWeighsTheGameTypeTheOpponentsAndTheTimer)
{
    const double type = types.get("Test Rummy")->difficulty();
    const int skill2 = thinker::BotProfile::find(2)->skill();
    const int skill9 = thinker::BotProfile::find(9)->skill();
    const auto untimed = listed({2, 9});
    EXPECT_DOUBLE_EQ(untimed->difficulty(), (2 * type + 20 * (skill2 + skill9) + 50) / 5);

    // What the timer adds to the sum, with one more weight.
    const double sum = untimed->difficulty() * 5;
    EXPECT_NEAR(listed({2, 9}, 20)->difficulty() * 6 - sum, 100, 1e-9);
    const auto twoMinutes = listed({2, 9}, 120);
    EXPECT_NEAR(twoMinutes->difficulty() * 6 - sum, 100 - 500.0 / 7, 1e-9);
    EXPECT_NEAR(twoMinutes->difficulty() * 6 - sum, 28.571, 1e-3);

    // This table is on no list and names an unregistered type; its difficulty is then 0 and not an
    // error.
    Table unknown("No Such Game", {2});
    EXPECT_EQ(unknown.difficulty(), 0);
}

// A result to count and the tallies expected after it, which are indexed by seat 0 to 3. Each
// score is a pair of seat and points.
struct CountCase
{
    std::vector<std::pair<int, int>> scores;
    std::vector<int> winners;
    std::array<int, 4> wins;
    std::array<int, 4> totals;
};

// Wins follow the winners handed in and not the points. Seats outside 0 to 3 leave no trace in the
// tallies, as 5, -1 and 7 show in the last case, yet that game still counts as played.
TEST_F(TableTest, EveryWinnerCountsAWinWhateverItsScore)
{
    const std::vector<CountCase> cases{
        // Totals 7, 7 and 8: the tied winners score 0 and both win.
        {{{0, 0}, {1, 0}, {2, -8}}, {0, 1}, {1, 1, 0, 0}, {0, 0, -8, 0}},
        {{{0, 33}, {1, -20}, {3, -13}}, {0}, {1, 0, 0, 0}, {33, -20, 0, -13}},
        // A score of 0 without a win, as a restart counts it.
        {{{0, 0}}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{{5, 10}, {-1, 10}}, {7}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const CountCase& c : cases)
    {
        // A new table for each case, so the tallies start from zero and played() is 1 each time.
        Table table("Test Rummy", {1, 2, 3});
        GameOver::Points scores;
        for (const auto& [seat, score] : c.scores)
        {
            scores.put(seat, score);
        }
        GameOver::Seats winners;
        for (const int seat : c.winners)
        {
            winners.add(seat);
        }
        clock.advance(1000);
        table.count(scores, winners, 4);
        EXPECT_EQ(table.played(), 1);
        EXPECT_EQ(table.winsBySeat(), c.wins);
        EXPECT_EQ(table.scoresBySeat(), c.totals);
        // wins() answers for seat 0 alone.
        EXPECT_EQ(table.wins(), c.wins[0]);
        EXPECT_EQ(table.lastPlayed(), clock.wallMillis());
    }
}

TEST_F(TableTest, StatisticsCanBeEmptiedAndRestoredExactly)
{
    Table table("Test Rummy", {1});
    GameOver::Points scores;
    scores.put(0, 12);
    scores.put(1, -12);
    GameOver::Seats winners;
    winners.add(0);
    table.count(scores, winners, 0);
    // A copy taken before the statistics are dropped, so emptying the table leaves it whole and it
    // can be put back.
    const Table::Statistics before = table.statistics();
    table.setStatistics(std::nullopt);
    EXPECT_EQ(table.played(), 0);
    // The outer parentheses keep the comma in the array's type from splitting the macro's
    // arguments.
    EXPECT_EQ(table.winsBySeat(), (std::array<int, 4>{}));
    EXPECT_EQ(table.scoresBySeat(), (std::array<int, 4>{}));
    table.setStatistics(before);
    EXPECT_EQ(table.statistics(), before);
    EXPECT_EQ(table.statistics().s[0], 12);
}

TEST_F(TableTest, TheStoredFormReadsBackAndMissingValuesTakeTheirDefaults)
{
    Table table("Test Rummy", {3, 1}, 45);
    GameOver::Points scores;
    scores.put(0, -7);
    GameOver::Seats winners;
    winners.add(2);
    table.count(scores, winners, 0);
    table.setCurrent(context::SavedGame::ofNextGame(2));
    table.setActive(true);

    Table read;
    // The inner call gives the entity and the outer one its text, so the table is read back
    // through the parser.
    read.deserialize(util::Entity(table.serialize().serialize()));
    EXPECT_TRUE(read.sameAs(table));
    // The setup is compared above; equal text also covers what else is stored, such as the wins
    // and scores.
    EXPECT_EQ(read.serialize().serialize(), table.serialize().serialize());
    EXPECT_TRUE(read.active());

    Table partial("Kept", {}, 30);
    // The name and the time limit are absent and stay as constructed. In wins the unreadable x
    // becomes 0 and so do the two seats not listed, which gives 1, 0, 0, 0; scores=(5) is filled
    // up the same way.
    partial.deserialize(util::Entity("{opponents=(4);wins=(1,x);scores=(5);}"));
    EXPECT_EQ(partial.gameName(), "Kept");
    EXPECT_EQ(partial.timeLimit(), 30);
    EXPECT_EQ(partial.opponents(), std::vector<int>{4});
    EXPECT_EQ(partial.winsBySeat(), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(partial.scoresBySeat(), (std::array<int, 4>{5, 0, 0, 0}));
    EXPECT_FALSE(partial.current());
    EXPECT_FALSE(partial.active());
}

// The time has to fit a signed 64-bit count of milliseconds, which ends near 9.2e18. The third
// text is about 1.8e19 and reads as 0, like 1e999 and a plain word. A negative value that fits,
// such as -5, is kept.
TEST_F(TableTest, ALastPlayedTimeBeyondWhatTheClockCountsReadsAsNever)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1798690408000", 1798690408000},
        {"-5", -5},
        {"17986904080000408000", 0},
        {"-1e300", 0},
        {"1e999", 0},
        {"soon", 0},
    };
    for (const auto& [text, millis] : cases)
    {
        Table table;
        table.deserialize(util::Entity(std::string("{opponents=(4);played.at=") + text + ";}"));
        EXPECT_EQ(table.lastPlayed(), millis) << text;
    }
}

// Opponents are compared seat by seat, so {2, 1} differs from {1, 2} although the same bots play.
TEST_F(TableTest, SameSetupMeansSameTypeTimeAndOpponentInEverySeat)
{
    const Table table("Test Rummy", {1, 2}, 20);
    EXPECT_TRUE(table.sameAs(Table("Test Rummy", {1, 2}, 20)));
    EXPECT_FALSE(table.sameAs(Table("Test Rummy", {2, 1}, 20)));
    EXPECT_FALSE(table.sameAs(Table("Test Rummy", {1, 2}, 30)));
    EXPECT_FALSE(table.sameAs(Table("Test Rummy", {1, 2, 3}, 20)));
    EXPECT_FALSE(table.sameAs(Table("Kessa", {1, 2}, 20)));
}

// A table list whose tables play on a live context with fake ports.
struct PlayingTable : TableTest
{
    context::testing::LiveFixture fixture;

    PlayingTable()
    {
        fixture.host.type->setName("Hosted");
        // Tables reach the live context through their list, so the services must be set before a
        // table plays.
        list.setServices({&fixture.live, &fixture.servers, &fixture.client});
    }
};

// Opponents 2 and 5 make a session of 3 players: the player at seat 0, then bot 2 at seat 1 and
// bot 5 after it.
TEST_F(PlayingTable, PlayStartsANewGameWithTheTablesTimer)
{
    const auto table = listed({2, 5}, 20);
    table->play();
    ASSERT_TRUE(fixture.runUntilIdle());
    EXPECT_EQ(fixture.live.currentTable(), table.get());
    EXPECT_TRUE(fixture.live.isRunning());
    EXPECT_EQ(fixture.live.gameType().timeLimit(), 20);
    EXPECT_EQ(types.get("Test Rummy")->timeLimit(), 0) << "the registered type is not changed";
    EXPECT_EQ(fixture.live.session().playerCount(), 3);
    ASSERT_NE(fixture.live.session().player(1), nullptr);
    EXPECT_EQ(fixture.live.session().player(1)->name(), thinker::BotProfile::find(2)->name());
    EXPECT_TRUE(table->current()) << "the turn start is saved into the table";
    EXPECT_EQ(list.active(), table.get());
}

TEST_F(PlayingTable, PlayOfAGameTypeThatIsGoneDoesNothing)
{
    auto table = std::make_shared<Table>("Gone Rummy", std::vector<int>{2});
    list.add(table);
    table->play();
    EXPECT_EQ(fixture.live.currentTable(), nullptr);
    EXPECT_FALSE(fixture.live.isRunning());
}

// A table saved between two games has no hand to charge, so the game counts with no points. The
// tallies are checked before the context runs, which shows that restart() itself makes them.
TEST_F(PlayingTable, ARestartBetweenGamesCountsAGameAndNoWin)
{
    const auto table = listed({2});
    table->setCurrent(context::SavedGame::ofNextGame(1));
    table->restart();
    EXPECT_EQ(table->played(), 1);
    EXPECT_EQ(table->winsBySeat(), (std::array<int, 4>{}));
    EXPECT_EQ(table->scoresBySeat(), (std::array<int, 4>{}));
    ASSERT_TRUE(fixture.runUntilIdle());
    EXPECT_TRUE(fixture.live.isRunning()) << "a new game is dealt";
    EXPECT_EQ(fixture.live.currentTable(), table.get());
}

TEST_F(PlayingTable, ARestartInTheMiddleOfAGameCountsItWithTheHandsPointsAgainstThePlayer)
{
    const auto table = listed({2});
    table->play();
    ASSERT_TRUE(fixture.runUntilIdle());
    ASSERT_TRUE(table->current()) << "the turn start is saved";
    // The saved turn start holds the dealt hand, as the live position does now.
    const int points = fixture.live.position().hand(0).points();
    // The points are read before the restart deals a new hand. With 0 points the score check below
    // would pass even if nothing were charged.
    ASSERT_GT(points, 0);

    table->restart();
    EXPECT_EQ(table->played(), 1);
    EXPECT_EQ(table->scoresBySeat(), (std::array<int, 4>{-points, 0, 0, 0}));
    EXPECT_EQ(table->winsBySeat(), (std::array<int, 4>{}));
    ASSERT_TRUE(fixture.runUntilIdle());
    EXPECT_TRUE(fixture.live.isRunning()) << "a new game is dealt";
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
