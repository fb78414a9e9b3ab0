/*
 * Plays scripted turns through a Context and checks how turns, skips, the final round and the end
 * of the game follow from setTurn() and the installed turn control. play() sets the rules and the
 * deal, setTurn() gives a seat its referee, and step() carries out a player's action such as
 * "stock", "lay" or "end". Finished turns and games arrive in the test's engine, whose lists show
 * what was handed in. The first tests use a bare Context and check that copies are bound to
 * themselves and not to their source.
 */
#include "vuzadureza/tavrin/context/Context.h"

#include "vuzadureza/tavrin/context/IdleTurnControl.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include "TurnFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context {

namespace {
// A referee that remembers which context it was copied for.
class MarkedControl : public TurnControl
{
public:
    MarkedControl(Context& aContext, int aMark) : TurnControl(aContext), mark(aMark) {}
    std::unique_ptr<TurnControl> copyFor(Context& aContext) const override
    {
        // Binds the copy to the context passed in, not to its own, as a copied Context needs a
        // referee that acts on the copy.
        return std::make_unique<MarkedControl>(aContext, mark);
    }
    Context& boundTo() const { return context(); }
    int mark;
};
} // namespace

TEST(ContextTest, CopiesShareTheGameTypeAndCopyTheRefereeAndPosition)
{
    Context original;
    auto rules = std::make_shared<rummi::GameType>();
    original.setGameType(rules);
    // The mark 7 has to survive the copy, which shows that copyFor() ran on this referee and no
    // default one was installed.
    original.setTurnControl(std::make_unique<MarkedControl>(original, 7));

    Context copy(original);
    // The rules are shared by pointer, while the referee and the position refer back to their
    // context and so have to be made anew for the copy.
    EXPECT_EQ(&copy.gameType(), rules.get());
    auto* control = dynamic_cast<MarkedControl*>(&copy.turnControl());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->mark, 7);
    EXPECT_EQ(&control->boundTo(), &copy);
    EXPECT_NE(&copy.turnControl(), &original.turnControl());
    EXPECT_EQ(&copy.position().context(), &copy);
    EXPECT_EQ(&original.position().context(), &original);
}

TEST(ContextTest, APlainContextRecordsNoMessages)
{
    Context context;
    // Without an override that records messages, explain() answers false, and the other two calls
    // simply have no effect.
    EXPECT_FALSE(context.explain(MoveMessageId::NO_FIT));
    EXPECT_FALSE(context.explain(MoveMessageId::OPEN_FIRST_POINTS, {30}));
    context.explainIfNone(MoveMessageId::NO_FIT);
    context.clearExplanation();
}

TEST(ContextTest, ANewContextHasTheDefaultRules)
{
    Context context;
    EXPECT_EQ(context.gameType().aces(), rummi::GameType::LOW);
    EXPECT_TRUE(context.gameType().hasJokers());
    EXPECT_THROW(context.setGameType(nullptr), std::invalid_argument);
}

namespace testing {
namespace {

Deal finalRound()
{
    // No seat can go out; seat 3 could lay a run.
    return Deal{{"A1 A5 A9", "B2 B6 B10", "C3 C7 C11", "D1 D2 D3 D9"}, "", "", "", "", false};
}

class ContextTurnTest : public TurnFixture
{
protected:
    // Gives the turn to the seat and ends it at once, as a player who passes.
    void passTurn(int aSeat)
    {
        // The seat goes into the messages because these checks fail at the same place for every
        // caller.
        context.setTurn(aSeat);
        ASSERT_EQ(context.turnControl().endState(), TurnControl::IMMEDIATE) << "seat " << aSeat;
        ASSERT_TRUE(step("end")) << "seat " << aSeat;
    }
};

TEST_F(ContextTurnTest, TheFinalRoundEndsWhenTheTurnComesBackToItsFirstSeat)
{
    play(Rules{}, finalRound());
    // Seat 1 is the first to move with the stock empty and becomes the final-round seat. Its own
    // pass does not end the game, nor do those of the others; that takes the turn coming back to
    // it.
    for (const int seat : {1, 2, 3, 0})
    {
        passTurn(seat);
        EXPECT_TRUE(context.isRunning());
        EXPECT_EQ(context.position().finalRoundSeat(), 1);
    }
    ASSERT_EQ(engine.turns.size(), 4U);
    EXPECT_EQ(engine.turns.back().finalRoundSeat, 1);
    EXPECT_TRUE(engine.games.empty());

    context.setTurn(1);
    EXPECT_FALSE(context.isRunning());
    EXPECT_EQ(context.turnSeat(), -1);
    ASSERT_EQ(engine.games.size(), 1U);
    const TurnEngine::HandPoints& points = engine.games.front();
    EXPECT_EQ(points.keys(), (std::vector<int>{0, 1, 2, 3}));
    // Points are the sums of the cards left in hand: 1 + 5 + 9 = 15, 2 + 6 + 10 = 18, 3 + 7 + 11 =
    // 21 and 1 + 2 + 3 + 9 = 15.
    EXPECT_EQ(points.values(), (std::vector<int>{15, 18, 21, 15}));
    // Still four turns: the game ends as the turn arrives, before seat 1 can play.
    EXPECT_EQ(engine.turns.size(), 4U);
}

TEST_F(ContextTurnTest, LayingOwnCardsStartsTheFinalRoundAnew)
{
    play(Rules{}, finalRound());
    passTurn(1);
    passTurn(2);
    context.setTurn(3);
    ASSERT_TRUE(step("hand D1 D2 D3"));
    ASSERT_TRUE(step("lay"));
    ASSERT_TRUE(step("end"));
    // Laying own cards clears the mark, so the next seat to get the turn, seat 0, starts a new
    // round.
    EXPECT_EQ(context.position().finalRoundSeat(), -1);
    EXPECT_EQ(engine.turns.back().finalRoundSeat, -1);

    passTurn(0);
    EXPECT_EQ(context.position().finalRoundSeat(), 0);
    // Seat 1 has the turn again here and the game goes on; had the old mark remained, it would
    // have ended.
    passTurn(1);
    passTurn(2);
    passTurn(3);
    EXPECT_TRUE(context.isRunning());
    context.setTurn(0);
    EXPECT_FALSE(context.isRunning());
    ASSERT_EQ(engine.games.size(), 1U);
    // Seat 3 laid 1, 2 and 3 and keeps the 9.
    EXPECT_EQ(engine.games.front().values(), (std::vector<int>{15, 18, 21, 9}));
}

// A skipped turn counts like any other: the empty stock names the seat the final-round
// seat before its skip is used, and the turn coming back ends the game before the
// seat's next skip is looked at.
TEST_F(ContextTurnTest, ASkippedTurnCountsInTheFinalRound)
{
    play(Rules{}, finalRound());
    context.position().hand(1).addSkips(2);
    context.setTurn(1);
    EXPECT_TRUE(context.skipped());
    EXPECT_EQ(context.position().finalRoundSeat(), 1);
    EXPECT_EQ(context.position().hand(1).skips(), 1);
    for (const int seat : {2, 3, 0})
    {
        passTurn(seat);
    }
    EXPECT_TRUE(context.isRunning());
    EXPECT_TRUE(engine.games.empty());

    context.setTurn(1);
    EXPECT_FALSE(context.isRunning());
    EXPECT_FALSE(context.skipped());
    EXPECT_EQ(engine.games.size(), 1U);
    EXPECT_EQ(context.position().hand(1).skips(), 1);
    // The skipped turn was handed in like the three passes, which makes four.
    EXPECT_EQ(engine.turns.size(), 4U);
}

TEST_F(ContextTurnTest, PendingSkipsPassTheSeatOverOneTurnEach)
{
    play(Rules{}, deal("A1 A5 A9"));
    context.position().hand(2).addSkips(2);
    for (int turn = 0; turn < 2; ++turn)
    {
        const std::size_t events = context.count(Context::TURN);
        context.setTurn(2);
        EXPECT_TRUE(context.skipped());
        EXPECT_EQ(dynamic_cast<PlayerTurnControl*>(&context.turnControl()), nullptr);
        // A skipped turn is handed in by setTurn() itself, without any step, and uses up one skip.
        EXPECT_EQ(engine.turns.size(), static_cast<std::size_t>(turn + 1));
        EXPECT_EQ(context.count(Context::TURN), events + 1);
    }
    context.setTurn(2);
    EXPECT_FALSE(context.skipped());
    EXPECT_EQ(referee().seat(), 2);
    EXPECT_EQ(engine.turns.size(), 2U);
}

TEST_F(ContextTurnTest, AnEmptyHandEndsTheGameWithoutRefillOrHandIn)
{
    play(Rules{.spare = true}, deal("A1 A2 A3"));
    context.setTurn(0);
    ASSERT_TRUE(step("hand A1 A2 A3"));
    ASSERT_TRUE(step("lay"));
    ASSERT_TRUE(step("end"));
    EXPECT_FALSE(context.isRunning());
    ASSERT_EQ(engine.games.size(), 1U);
    // Going out leads straight to the end of the game: seat 0 has 0 points, no turn is handed in,
    // and the spare slots are not refilled.
    EXPECT_EQ(engine.games.front().values(), (std::vector<int>{0, 13, 13, 13}));
    EXPECT_TRUE(engine.turns.empty());
    EXPECT_EQ(engine.refills, 0);
    EXPECT_EQ(context.turnEndings, 1);
}

TEST_F(ContextTurnTest, WithSpareSlotsTheTurnIsHandedInFromARefilledCopy)
{
    play(Rules{.spare = true}, deal("A1 A5 A9"));
    context.setTurn(0);
    ASSERT_TRUE(step("stock"));
    ASSERT_TRUE(step("back"));
    ASSERT_TRUE(step("end"));
    EXPECT_EQ(engine.refills, 1);
    ASSERT_EQ(engine.turns.size(), 1U);
    // The turn handed in has its spare slots filled while the context's own slot is still empty,
    // so the refill was made on a copy. Afterwards the base referee is installed and no more
    // drawing is allowed.
    EXPECT_EQ(engine.turns[0].spare0, parseCard("D7+")->serialize());
    EXPECT_FALSE(engine.turns[0].spare1.empty());
    EXPECT_TRUE(context.position().spare(0).isEmpty());
    EXPECT_EQ(context.position().stock().size(), 7U);
    EXPECT_EQ(dynamic_cast<PlayerTurnControl*>(&context.turnControl()), nullptr);
    EXPECT_FALSE(context.turnControl().mayDraw());
}

TEST_F(ContextTurnTest, ACopySeesTheSameTurnButKeepsItsOwnPosition)
{
    play(Rules{}, deal("A1 A5 A9"));
    context.position().hand(1).addSkips(1);
    context.setTurn(1);
    ASSERT_TRUE(context.skipped());
    context.setTurn(2);
    // The skip must be there before setTurn(3), which is where it is looked at.
    context.position().hand(3).addSkips(1);
    context.setTurn(3);

    Context copy(context);
    EXPECT_TRUE(copy.isRunning());
    EXPECT_EQ(copy.turnSeat(), 3);
    EXPECT_EQ(copy.lastTurnSeat(), 3);
    EXPECT_TRUE(context.skipped());
    // The copy takes over the seat, the running state and the session, but not the mark that the
    // turn was skipped.
    EXPECT_FALSE(copy.skipped());
    EXPECT_EQ(&copy.session(), &context.session());
    copy.position().hand(0).addCards(parseCards("C1"));
    EXPECT_EQ(copy.position().hand(0).size(), 4U);
    EXPECT_EQ(context.position().hand(0).size(), 3U);
}

TEST_F(ContextTurnTest, APositionOfThisContextIsTakenAndOneOfAnotherCopied)
{
    play(Rules{}, deal("A1 A5 A9"));
    auto own = std::make_unique<position::Position>(context);
    position::Position* ownAddress = own.get();
    context.setPosition(std::move(own));
    // A position already bound to this context is taken over as it is, so its address stays the
    // same.
    EXPECT_EQ(&context.position(), ownAddress);

    Context other;
    auto foreign = std::make_unique<position::Position>(other);
    foreign->hand(0).addCards(parseCards("B7"));
    // Used for comparison only: setPosition() takes ownership, so the object may be gone
    // afterwards. A foreign position is copied because it refers to its own context.
    const position::Position* foreignAddress = foreign.get();
    context.setPosition(std::move(foreign));
    EXPECT_NE(&context.position(), foreignAddress);
    EXPECT_EQ(&context.position().context(), &context);
    EXPECT_TRUE(context.position().hand(0).contains(parseCard("B7")));
}

TEST_F(ContextTurnTest, WithoutASessionNoSeatHasTheTurn)
{
    // The range of the seat is checked even without a session; a valid seat is then ignored.
    EXPECT_THROW(context.setTurn(4), std::invalid_argument);
    context.setTurn(2);
    EXPECT_EQ(context.turnSeat(), -1);
    EXPECT_EQ(context.lastTurnSeat(), -1);
    EXPECT_FALSE(context.isRunning());
    EXPECT_FALSE(context.isHumanSeat(0));
}

TEST_F(ContextTurnTest, TheTurnToNobodyKeepsTheLastSeatAndLetsTheSystemDeal)
{
    play(Rules{.jokers = {"yes", "repl"}}, Deal{{"", "", "", ""}, "C5 J0 C7", "A1 A2 A3 J1", "", "", false});
    context.setTurn(1);
    const std::size_t events = context.count(Context::TURN);
    context.setTurn(-1);
    EXPECT_EQ(context.turnSeat(), -1);
    EXPECT_EQ(context.lastTurnSeat(), 1);
    EXPECT_EQ(context.count(Context::TURN), events + 1);
    ASSERT_NE(dynamic_cast<IdleTurnControl*>(&context.turnControl()), nullptr);

    // The deal: from the stock into a hand and onto a spare slot, nothing back out.
    ASSERT_TRUE(context.position().stock().takeInto(parseCard("J1"), *held));
    ASSERT_TRUE(context.position().hand(2).putBack(*held));
    ASSERT_TRUE(context.position().stock().takeInto(parseCard("A3"), *held));
    ASSERT_TRUE(context.position().spare(0).canPutBack(*held));
    ASSERT_TRUE(context.position().spare(0).putBack(*held));
    // With nobody's turn, cards may go into hands and spare slots, but taking them from a hand, a
    // spare slot or a meld is refused.
    EXPECT_FALSE(context.position().hand(2).takeInto(parseCard("J1"), *held));
    EXPECT_FALSE(context.position().spare(0).takeInto(*held));
    EXPECT_FALSE(meldOf("C5").moveCardInto(parseCard("C5"), *held));
    EXPECT_FALSE(context.turnControl().isJokerFree(parseCard("J0")));
    EXPECT_TRUE(context.turnControl().isJokerFree(parseCard("J1")));
    EXPECT_FALSE(context.turnControl().acceptsInput());
}

// While the system moves cards, a table joker is bound exactly when the game type binds
// table jokers; a joker from elsewhere is always free.
TEST_F(ContextTurnTest, TheIdleRefereeBindsTableJokersOnlyUnderRepl)
{
    struct Case
    {
        std::vector<std::string> jokers;
        bool tableJokerFree;
    };
    const Case cases[] = {{{"yes"}, true}, {{"yes", "repl"}, false}, {{"yes", "repl", "fix"}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.jokers.size());
        play(Rules{.jokers = c.jokers}, Deal{{"", "", "", ""}, "C5 J0 C7", "A1 J1", "", "", false});
        context.setTurn(-1);
        EXPECT_EQ(context.turnControl().isJokerFree(parseCard("J0")), c.tableJokerFree);
        EXPECT_TRUE(context.turnControl().isJokerFree(parseCard("J1")));
    }
}

TEST_F(ContextTurnTest, TheEndOfTheGameStopsItAndTellsTheListeners)
{
    play(Rules{}, deal("A1 A2 A3"));
    context.setTurn(0);
    // Forgets the events of the set-up, so the counts below cover the end of the game alone.
    context.events.clear();
    ASSERT_TRUE(step("hand A1 A2 A3"));
    ASSERT_TRUE(step("lay"));
    ASSERT_TRUE(step("end"));
    EXPECT_FALSE(context.isRunning());
    EXPECT_EQ(context.turnSeat(), -1);
    EXPECT_EQ(context.count(Context::PLAYING), 1U);
    EXPECT_EQ(context.count(Context::TURN), 1U);
    EXPECT_FALSE(context.turnControl().mayDraw());
}

TEST_F(ContextTurnTest, SessionsAndRunningInstallTheBaseReferee)
{
    context.setSession(nullptr);
    // Taking away a session that was never set tells nobody.
    EXPECT_TRUE(context.events.empty());

    context.setSession(session);
    EXPECT_EQ(context.events, (std::vector<int>{Context::PLAYING, Context::TURN, Context::SESSION}));
    context.setRunning(true);
    context.setRunning(true);
    // One PLAYING event came with the session and one with each setRunning(true); the second call
    // reports again although nothing changed.
    EXPECT_EQ(context.count(Context::PLAYING), 3U);
    EXPECT_TRUE(context.isRunning());

    context.setTurn(1);
    ASSERT_EQ(referee().seat(), 1);
    context.setSession(nullptr);
    EXPECT_FALSE(context.hasSession());
    // session() refers to the shared default when none is set, so callers must ask hasSession() to
    // tell the difference.
    EXPECT_EQ(&context.session(), &Session::defaultSession());
    EXPECT_EQ(dynamic_cast<PlayerTurnControl*>(&context.turnControl()), nullptr);
}

TEST_F(ContextTurnTest, AGivenUpTurnEndsWhateverItsState)
{
    play(Rules{}, deal("A1 A2 A5"));
    context.setTurn(0);
    ASSERT_TRUE(step("hand A1 A2"));
    ASSERT_TRUE(step("lay"));
    // Having laid just A1 and A2, the player can neither draw nor end the turn. finishNow()
    // ignores that state and hands the turn in all the same.
    ASSERT_FALSE(step("stock"));
    ASSERT_EQ(context.turnControl().endState(), TurnControl::BLOCKED);
    ASSERT_FALSE(step("end"));
    EXPECT_TRUE(engine.turns.empty());

    context.turnControl().finishNow();
    EXPECT_EQ(engine.turns.size(), 1U);
    EXPECT_EQ(dynamic_cast<PlayerTurnControl*>(&context.turnControl()), nullptr);
}

TEST_F(ContextTurnTest, RestoringAStepCopiesItsPositionAndReferee)
{
    play(Rules{.more = 3}, deal("A1 A2 A3 A9"));
    context.setTurn(0);
    ASSERT_TRUE(step("stock"));
    ASSERT_TRUE(step("back"));
    // Keeps the state after one draw and before the cards are laid, with a referee of its own.
    Context step1(context);

    ASSERT_TRUE(step("hand A1 A2 A3"));
    ASSERT_TRUE(step("lay"));
    ASSERT_TRUE(referee().hasLaid());

    context.restore(step1.position(), step1.turnControl());
    EXPECT_TRUE(context.position().sameAs(step1.position()));
    // restore() copies, so the saved step is not changed by further play and could be restored
    // again.
    EXPECT_NE(&context.position(), &step1.position());
    EXPECT_FALSE(referee().hasLaid());
    // The draw made before the step was saved still counts, while the laying after it is
    // forgotten.
    EXPECT_EQ(referee().draws(), 1);
    EXPECT_TRUE(context.turnControl().mayDraw());
    EXPECT_TRUE(step("stock"));
}

TEST_F(ContextTurnTest, ATurnHandedInWhileNoGameRunsIsDropped)
{
    play(Rules{}, deal("A1 A5 A9"));
    context.setTurn(0);
    context.setRunning(false);
    context.setTurnControl(std::make_unique<IdleTurnControl>(context));
    context.submitTurn(context);
    EXPECT_TRUE(engine.turns.empty());
    // A dropped turn leaves the installed referee as it was.
    EXPECT_NE(dynamic_cast<IdleTurnControl*>(&context.turnControl()), nullptr);
}

} // namespace
} // namespace testing

} // namespace vuzadureza::tavrin::context
