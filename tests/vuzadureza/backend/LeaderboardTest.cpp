/*
 * Checks how Leaderboard reads a board from JSON, answers by zero-based position, gives its age,
 * and changes through rename and invalidate. Most tests build it from BOARD and a receipt time,
 * which matters when the JSON has no usable time stamp.
 */
#include "vuzadureza/backend/Leaderboard.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

namespace vuzadureza::backend
{

namespace
{

using json = nlohmann::json;

// Player 5 holds two places, so a rename has to reach more than the first match.
const json BOARD = {{"game", "Kessa 60"},
                    {"ts", 10'000},
                    {"e",
                     {{{"plid", 5}, {"name", "Ann"}, {"score", 90}, {"date", "2026-03-01"}},
                      {{"plid", 7}, {"name", "Cy"}, {"score", 80}, {"date", "2026-03-02"}},
                      {{"plid", 5}, {"name", "Ann"}, {"score", 70}, {"date", "2026-03-03"}}}}};

TEST(LeaderboardTest, ReadsTheBoardInTheServicesOrder)
{
    tavrin::util::ManualClock clock(0, 12'500);
    tavrin::util::ScopedClock scoped(clock);
    // The receipt time 99 is ignored because BOARD has its own "ts". The age is the clock's 12'500
    // less 10'000 milliseconds, which is 2.5 seconds.
    const Leaderboard board(BOARD, 99);
    EXPECT_EQ(board.game(), "Kessa 60");
    EXPECT_EQ(board.timestamp(), 10'000);
    ASSERT_EQ(board.length(), 3u);
    EXPECT_EQ(board.playerName(1), "Cy");
    EXPECT_EQ(board.score(2), 70);
    EXPECT_EQ(board.date(0), "2026-03-01");
    EXPECT_DOUBLE_EQ(board.ageSeconds(), 2.5);
    EXPECT_EQ(board.save(), BOARD);
}

TEST(LeaderboardTest, WithoutATimeStampItIsAsOldAsItsReceipt)
{
    EXPECT_EQ(Leaderboard({{"game", "x"}}, 4242).timestamp(), 4242);
    EXPECT_EQ(Leaderboard({{"game", "x"}, {"ts", "late"}}, 4242).timestamp(), 4242);
}

TEST(LeaderboardTest, RenameAndInvalidate)
{
    Leaderboard board(BOARD, 0);
    board.rename(5, "Bea");
    EXPECT_EQ(board.playerName(0), "Bea");
    EXPECT_EQ(board.playerName(1), "Cy");
    EXPECT_EQ(board.playerName(2), "Bea");
    board.invalidate();
    // Time stamp 1 makes the board look as old as can be without using 0.
    EXPECT_EQ(board.timestamp(), 1);
}

TEST(LeaderboardTest, EntriesOfTheWrongShapeAreLeftOut)
{
    // Left out are a number, an entry with members missing and one whose name is a number; the
    // good entry moves up to position 0.
    const Leaderboard board({{"e",
                              {1,
                               {{"plid", 5}},
                               {{"plid", 5}, {"name", 3}, {"score", 1}, {"date", "d"}},
                               {{"plid", 6}, {"name", "ok"}, {"score", 1}, {"date", "d"}}}}},
                            0);
    ASSERT_EQ(board.length(), 1u);
    EXPECT_EQ(board.playerName(0), "ok");
    EXPECT_EQ(Leaderboard({{"e", "many"}}, 0).length(), 0u);
}

} // namespace

} // namespace vuzadureza::backend
