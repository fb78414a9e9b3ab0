/*
 * Checks the live game context through LiveFixture: which events its operations send to listeners,
 * what the start of a human turn sets up, how a refusal is kept until it is shown, and what a
 * finished game leaves on the table's record. Most tests start a game with the human at seat 0,
 * which also runs the queued actions until the scene is idle, and then call the context directly.
 * Settings that act at a turn's start have to be made before that.
 */
#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

// Records the heard events in order and then runs an optional hook, so a test can call back into
// the context while a notification is still being delivered.
class RecordingListener final : public GameContext::Listener
{
public:
    std::vector<int> heard;
    std::function<void(int)> onEvent;
    void contextEvent(int aEvent) override
    {
        heard.push_back(aEvent);
        if (onEvent)
        {
            onEvent(aEvent);
        }
    }
};

TEST(GameContextTest, ListenerHearsTheEventsOfItsMaskAndARegistrationAgainReplacesTheMask)
{
    LiveFixture fixture;
    RecordingListener listener;
    fixture.live.addListener(GameContext::TURN | GameContext::PLAYERS, listener);
    for (const int event : {GameContext::SESSION, GameContext::PLAYERS, GameContext::PLAYING, GameContext::TURN,
                            GameContext::CHANGED})
    {
        fixture.live.notify(event);
    }
    EXPECT_EQ(listener.heard, (std::vector<int>{GameContext::PLAYERS, GameContext::TURN}));

    listener.heard.clear();
    // The same listener registers with CHANGED alone. TURN must now stay unheard, and CHANGED must
    // arrive once, so the listener is not entered a second time.
    fixture.live.addListener(GameContext::CHANGED, listener);
    fixture.live.notify(GameContext::TURN);
    fixture.live.notify(GameContext::CHANGED);
    EXPECT_EQ(listener.heard, (std::vector<int>{GameContext::CHANGED}));
}

TEST(GameContextTest, EachOperationFiresItsEvents)
{
    constexpr int ALL = GameContext::SESSION | GameContext::PLAYERS | GameContext::PLAYING | GameContext::TURN |
                        GameContext::CHANGED;
    struct Case
    {
        const char* what;
        std::function<void(LiveFixture&)> run;
        std::vector<int> heard;
    };
    const std::vector<Case> cases{
        {"blocking input", [](LiveFixture& f) { f.live.setBlocked(true); }, {GameContext::CHANGED}},
        {"running, also when it does not change", [](LiveFixture& f) { f.live.setRunning(true); },
         {GameContext::PLAYING, GameContext::TURN}},
        // A turn start also unblocks input.
        {"a new turn", [](LiveFixture& f) { f.live.setTurn(-1); }, {GameContext::TURN, GameContext::CHANGED}},
        {"emptying a seat",
         [](LiveFixture& f)
         {
             Session::SeatMap seats;
             seats.put(1, nullptr);
             f.live.setPlayers(seats);
         },
         {GameContext::PLAYERS}},
        {"recording an undo step", [](LiveFixture& f) { f.live.recordUndoStep(); }, {GameContext::CHANGED}},
    };
    for (const Case& each : cases)
    {
        // A fresh game for each case keeps one operation's state out of the next. The listener is
        // added after startGame, so the events of the start itself are not counted.
        LiveFixture fixture;
        fixture.startGame();
        RecordingListener listener;
        fixture.live.addListener(ALL, listener);
        each.run(fixture);
        EXPECT_EQ(listener.heard, each.heard) << each.what;
    }

    // The session is cleared once; clearing it again changes nothing and fires nothing.
    LiveFixture fixture;
    fixture.startGame();
    RecordingListener listener;
    fixture.live.addListener(GameContext::SESSION, listener);
    fixture.live.clear();
    fixture.live.clear();
    EXPECT_EQ(listener.heard, (std::vector<int>{GameContext::SESSION}));
}

TEST(GameContextTest, HumansTurnStartsWithOneUndoStepAndNoKindOffered)
{
    LiveFixture fixture;
    fixture.startGame();
    ASSERT_TRUE(fixture.live.isHumansTurn());
    EXPECT_EQ(fixture.live.undoHistory().size(), 1U);
    EXPECT_TRUE(fixture.live.undoKinds().empty());
    EXPECT_EQ(fixture.host.turnSounds, 1);
}

TEST(GameContextTest, TheAutomaticTidyBelongsToTheFirstStepOfTheHumansTurn)
{
    LiveFixture fixture;
    // Has to be set before startGame, because the human's first turn starts inside that call.
    fixture.host.tidyAtTurnStart = true;
    const cards::CardId* marker = cards::CardId::joker(0);
    // The tidy moves a card's cell: the turn's first step must hold the tidied table.
    fixture.scene.onTidy = [&fixture, marker] { fixture.scene.arrangement.cells.put(marker, {7, 7}); };
    fixture.startGame();
    ASSERT_TRUE(fixture.live.isHumansTurn());
    EXPECT_EQ(fixture.scene.tidies, std::vector<bool>{true});
    ASSERT_EQ(fixture.live.undoHistory().size(), 1U);
    // The joker need not lie on the table: the scene keeps its cells as plain values, so the card
    // is just a key to recognise the tidied layout by. A step recorded before the tidy would lack
    // the cell {7, 7}.
    const LiveScene::GridCell* cell = fixture.live.undoHistory().current()->tableLayout().cells.get(marker);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(*cell, (LiveScene::GridCell{7, 7}));
}

TEST(GameContextTest, ListenersChecksDuringTheRollBackKeepTheRefusalThatHappened)
{
    LiveFixture fixture;
    fixture.startGame();
    // After the last draw every hint or undo question would refuse with a message of its own.
    ASSERT_TRUE(fixture.live.moves().fromStock(fixture.live.position().stock().top(), fixture.scene.drag,
                                               HumanMoves::Animation::NONE));
    RecordingListener menuBar;
    // Starts as true, so the false expected below shows that the listener ran and was refused a
    // hint.
    bool hintable = true;
    menuBar.onEvent = [&](int)
    {
        hintable = fixture.live.canHint();
        (void)fixture.live.undoKinds();
        (void)fixture.live.turnControl().endState();
    };
    fixture.live.addListener(GameContext::CHANGED, menuBar);

    // setExplaining answers the earlier setting, which is put back before the roll back, so the
    // refusal is already pending when the listeners ask their questions.
    const bool wasExplaining = fixture.live.setExplaining(true);
    fixture.live.explain(MoveMessageId::OPEN_FIRST);
    fixture.live.setExplaining(wasExplaining);
    fixture.live.revertToCurrentStep();

    EXPECT_FALSE(menuBar.heard.empty());
    EXPECT_FALSE(hintable);
    // Showing hands the message to the host, whose fake formats it as the id's name, and uses it
    // up: nothing is pending afterwards.
    ASSERT_TRUE(fixture.live.showMessage());
    EXPECT_EQ(fixture.host.toasts, (std::vector<std::string>{"OPEN_FIRST"}));
    EXPECT_FALSE(fixture.live.pendingMessage().has_value());
}

TEST(GameContextTest, ARefusalOutsideListenersReplacesThePendingOne)
{
    LiveFixture fixture;
    fixture.live.explain(MoveMessageId::OPEN_FIRST);
    fixture.live.explain(MoveMessageId::NO_FIT);
    fixture.live.setExplaining(true);
    // explain overwrites, so NO_FIT took the place of OPEN_FIRST; explainIfNone gives way to what
    // is pending, even with explaining switched on.
    fixture.live.explainIfNone(MoveMessageId::STOCK_EMPTY);
    ASSERT_TRUE(fixture.live.pendingMessage().has_value());
    EXPECT_EQ(fixture.live.pendingMessage()->id, MoveMessageId::NO_FIT);
}

TEST(GameContextTest, CanHintIsFalseWhileCardsAreDragged)
{
    LiveFixture fixture;
    fixture.startGame();
    EXPECT_TRUE(fixture.live.canHint());
    // The card moves from the hand into the scene's drag meld, the one the context gets from
    // dragMeld; a single card held there is enough to refuse the hint.
    ASSERT_TRUE(fixture.live.position().hand(0).takeInto(fixture.live.position().hand(0).cards()[0],
                                                         fixture.scene.drag));
    EXPECT_FALSE(fixture.live.canHint());
}

TEST(GameContextTest, ANewGameResetsTheHintPenalty)
{
    LiveFixture fixture;
    fixture.startGame();
    fixture.live.session().setHintPenalty(6);
    fixture.live.setRunning(false);
    fixture.live.setRunning(true);
    EXPECT_EQ(fixture.live.session().hintPenalty(), 0);
}

TEST(GameContextTest, TheEndOfAGameSavesOnlyTheNextStartSeat)
{
    LiveFixture fixture;
    fixture.startGame();
    server::GameOver over;
    over.setHandPoints(0, 12);
    over.setHandPoints(1, 0);
    over.computeScores();
    fixture.live.gameOver(over);
    ASSERT_TRUE(fixture.table.current().has_value());
    const util::Entity& saved = *fixture.table.current();
    EXPECT_FALSE(saved.getBoolean(SavedGame::RUNNING_KEY));
    // The default of -1 is no seat, so a missing key fails the check instead of passing as seat 1.
    EXPECT_EQ(saved.getInt(SavedGame::NEXT_KEY, -1), 1);
    EXPECT_EQ(saved.attribute(SavedGame::POSITION_KEY), nullptr);
    EXPECT_FALSE(GameContext::hasSavedGame(&fixture.table));
}

// The tips the human's turn queues, by the game type's rules, the opponent's
// hand and whether the table fits its view.
struct TipCase
{
    // Becomes the last part of the test's name, so it has to be made of letters, digits and
    // underscores; it also labels a failure.
    const char* name;
    bool spare;
    bool trade;
    bool duplicate;
    bool fits;
    std::vector<std::string> tips;
};

class GameContextTipTest : public ::testing::TestWithParam<TipCase>
{
};

TEST_P(GameContextTipTest, TheHumansTurnQueuesTheTipsItsGameHasRoomFor)
{
    const TipCase& c = GetParam();
    LiveFixture fixture;
    // The rules and the view are set before startOn, since the tips are queued when the human's
    // turn starts inside it.
    fixture.host.type->setSpare(c.spare);
    fixture.host.type->setTrade(c.trade);
    fixture.scene.fits = c.fits;
    using cards::CardId;
    using cards::FaceId;
    const auto card = [](int aSuit, int aValue, int aDeck) { return CardId::of(FaceId::of(aSuit, aValue), aDeck); };
    // The two hands differ in one card: value 9 of suit 2 from deck 1 pairs with the one from deck
    // 0, while value 8 leaves no pair.
    const std::vector<const CardId*> opponent =
        c.duplicate ? std::vector<const CardId*>{card(2, 9, 0), card(2, 9, 1), card(1, 4, 0)}
                    : std::vector<const CardId*>{card(2, 9, 0), card(2, 8, 1), card(1, 4, 0)};
    fixture.startOn(fixture.smallPosition({card(0, 10, 0), card(0, 11, 0), card(1, 3, 0)}, opponent,
                                          {card(3, 1, 0), card(3, 2, 0), card(3, 3, 0), card(3, 4, 0)}));
    ASSERT_TRUE(fixture.live.isHumansTurn());
    EXPECT_EQ(fixture.host.tips, c.tips) << c.name;
}

// The first row meets all conditions and gets four tips; each later row changes one flag. Without
// spare slots "spare" goes, without trading or without a pair "hand 1" goes, and a table that fits
// drops "scroll". "game" stays in every row.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameContextTipTest,
    ::testing::Values(TipCase{"all", true, true, true, false, {"game", "spare", "hand 1", "scroll"}},
                      TipCase{"no_spare_slots", false, true, true, false, {"game", "hand 1", "scroll"}},
                      TipCase{"no_trading", true, false, true, false, {"game", "spare", "scroll"}},
                      TipCase{"no_duplicate", true, true, false, false, {"game", "spare", "scroll"}},
                      TipCase{"table_fits", true, true, true, true, {"game", "spare", "hand 1"}}),
    [](const ::testing::TestParamInfo<TipCase>& aInfo) { return std::string(aInfo.param.name); });

} // namespace
} // namespace vuzadureza::tavrin::context::testing
