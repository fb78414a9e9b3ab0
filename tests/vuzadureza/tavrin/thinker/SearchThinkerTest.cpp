/*
 * Checks what the thinker sets up for a computer turn, a hint and the must-play check, before and
 * after the search itself. think() and hint() set the limits and start a job, which the tests read
 * from jobs(); only the hint test runs frames to get a result. Limits outlast cancelAll(), so each
 * new request has to set its own.
 */
#include "vuzadureza/tavrin/thinker/SearchThinker.h"

#include "JobFixture.h"
#include "vuzadureza/tavrin/thinker/Bot.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class SearchThinkerTest : public JobFixture
{
};

TEST_F(SearchThinkerTest, AComputerTurnAdaptsTheBotAndPlaysItsRosterStrategy)
{
    // Seat 0 is the human's and holds three cards; seat 1 moves.
    struct Case
    {
        const char* name;
        int botId;
        const char* mover;
        int level;
    };
    // The level moves with the card count against seat 0's three: bot 8 ends at 6 with five cards
    // and at 4 with two. Bots 2 and 14 would move the same way but stop at their bounds, 2 and 10.
    const Case cases[] = {
        {"medium, more cards than the human", 8, "A1 A2 A3 B5 C9", 6},
        {"medium, fewer cards than the human", 8, "A1 A2", 4},
        {"medium, as many cards as the human", 9, "A1 A2 A3", 5},
        {"easy, held at its highest level", 2, "A1 A2 A3 B5 C9", 2},
        {"hard, held at its lowest level", 14, "A1 A2", 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        turn(Rules{}, Deal{{"B9 C11 D4", c.mover, "C13", "D13"}, "", "D1+ D2+", "", "", true});
        Bot bot(c.botId);
        thinker.think(1, context.position(), bot);
        EXPECT_EQ(bot.level(), c.level);
        EXPECT_EQ(thinker.limits().level(), c.level);
        EXPECT_EQ(thinker.limits().idiotLevel(), bot.idiotLevel());
        ASSERT_FALSE(thinker.jobs().empty());
        // Compares addresses: the job must use the roster's own strategy object, not an equal one.
        EXPECT_EQ(&thinker.jobs().back()->strategy(), &roster.opponent(c.botId).strategy());
        EXPECT_EQ(thinker.jobs().back()->seat(), 1);
        thinker.cancelAll();
    }
}

TEST_F(SearchThinkerTest, AHintSearchesAtFullStrengthWithTheDefaultStrategy)
{
    turn(Rules{}, Deal{{"A1 A2 A3 D9", "B1 B5", "C13", "D13"}, "", "D1+ D2+", "", "", true});
    Bot weak(0);
    thinker.think(1, context.position(), weak);
    // Makes sure the weak bot really left low limits behind, or the hint would have nothing to
    // raise.
    ASSERT_LT(thinker.limits().level(), ThinkingLimits::FULL.level());
    thinker.cancelAll();

    thinker.hint();
    EXPECT_EQ(thinker.limits().level(), ThinkingLimits::FULL.level());
    EXPECT_EQ(thinker.limits().idiotLevel(), 0);
    EXPECT_EQ(thinker.jobs().back()->strategy().index(), Strategy::DEFAULT_INDEX);
    frames(5);
    ASSERT_EQ(hints.shown.size(), 1U);
    EXPECT_EQ(hints.shown[0].size(), 3U);
}

TEST_F(SearchThinkerTest, TheMustPlayCheckAnswersNoWhenItsSearchFails)
{
    // A damaged game type whose aces rule names no run kind: judging the table run
    // again fails as the check copies the game.
    turn(Rules{}, deal("A1 A2 A3 D9", "B4 B5 B6"));
    auto damaged = std::make_shared<rummi::GameType>(context.gameType());
    damaged->setAces("sideways");
    // Must pass, so that the failure arises inside canPlay(), which has to log it and answer false
    // instead of throwing.
    ASSERT_NO_THROW(context.setGameType(damaged));
    ErrorLog logged;
    EXPECT_FALSE(SearchThinker::canPlay(context, nullptr));
    ASSERT_FALSE(logged.errors.empty());
    EXPECT_NE(logged.errors.back().find("must-play check failed"), std::string::npos);
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
