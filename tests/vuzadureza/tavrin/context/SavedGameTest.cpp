/*
 * Checks how a running game is stored on its table and picked up again. A LiveFixture plays up to
 * a turn start, which writes an entity to the current table; the tests hand such an entity, whole
 * or damaged, to resumeGame() of a fresh fixture and look at the game that comes out. A resume
 * that works brings back position, layout, hand order and hint penalty and shows no main menu. One
 * that fails raises the main menu count to 1 and leaves the stored entity alone. SavedGame::read()
 * and savedGameScore() are also called directly, without a live game.
 */
#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/server/GameOver.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace vuzadureza::tavrin::context::testing {
namespace {

using cards::CardId;
using cards::FaceId;
using util::Entity;
using util::EntityValue;

const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

// Keeps every saved game it is given, in order.
class RecordingTable final : public SavedTable
{
public:
    std::string name = "Test Rummy";
    std::vector<int> seated{2};
    // Tests assign this member directly to plant a save. Such an assignment bypasses setCurrent(),
    // so an empty history afterwards proves that the resume itself stored nothing.
    std::optional<Entity> saved;
    std::vector<Entity> history;

    const std::string& gameName() const override { return name; }
    std::vector<int> opponents() const override { return seated; }
    int timeLimit() const override { return 0; }
    const std::optional<Entity>& current() const override { return saved; }
    // Clearing the save with an empty optional changes the current entry but adds nothing to the
    // history, so the history holds real saves only.
    void setCurrent(std::optional<Entity> aSaved) override
    {
        saved = std::move(aSaved);
        if (saved)
        {
            history.push_back(*saved);
        }
    }
};

// Each entry is a card with its column and row, so the first card lies at column 2, row 3. The two
// places differ in both numbers, which would expose a swap of column and row.
const LiveScene::TableLayout LAYOUT{{card(0, 1), {2, 3}}, {card(1, 2), {4, 0}}};

// The human's turn of a game in which the computer played first, with a hint
// penalty, a table layout and a hand order in the scene when the turn began.
struct SavedAtTurnStart
{
    LiveFixture fixture;
    Entity saved;
    std::string position;
    std::string order;

    // The game is dealt from the decks without jokers, or with them.
    explicit SavedAtTurnStart(bool aJokers = true)
    {
        // The joker setting has to be in place before startGame(), because the deal takes its
        // cards from the deck that the game type describes.
        if (!aJokers)
        {
            fixture.host.type->setJokers({});
        }
        fixture.startGame(1);
        // The penalty is set after the game has started, since the start of a session's game
        // resets it to 0. Any value other than 0 would do to show that it is carried over.
        fixture.live.session().setHintPenalty(6);
        fixture.scene.layout = LAYOUT;
        // A hand order is text in groups of two characters, either a card code or "--" for no
        // card. This one is a single card between two such gaps, so a resume that dropped the gaps
        // would be noticed.
        order = "--" + fixture.live.position().hand(0).cards()[0]->serialize() + "--";
        fixture.scene.order = order;
        // Ending the computer's turn starts the human's turn, and that start writes the save.
        // Penalty, layout and order must therefore be set above this line, or the save would lack
        // them.
        fixture.endComputerTurn();
        // Both values are copies, so a test can go on changing the fixture and still compare with
        // the state at the turn start.
        saved = *fixture.table.current();
        position = fixture.live.position().serialize().serialize();
    }
};

TEST(SavedGameTest, AResumedGameRestartsTheSavedTurnWithItsPositionLayoutOrderAndHintPenalty)
{
    SavedAtTurnStart start;
    ASSERT_TRUE(start.fixture.live.isHumansTurn());
    // A move of the turn is not saved until the next turn starts.
    start.fixture.scene.order = "----";
    start.fixture.live.recordUndoStep();
    EXPECT_EQ(*start.fixture.table.current(), start.saved);

    LiveFixture resumed;
    MemoryTable table("Test Rummy", {2});
    table.setCurrent(start.saved);
    ASSERT_TRUE(GameContext::hasSavedGame(&table));
    resumed.live.resumeGame(table);
    ASSERT_TRUE(resumed.runUntilIdle());

    EXPECT_EQ(resumed.host.mainMenus, 0);
    EXPECT_EQ(resumed.live.currentTable(), &table);
    EXPECT_TRUE(resumed.live.isHumansTurn());
    EXPECT_EQ(resumed.live.position().serialize().serialize(), start.position);
    EXPECT_EQ(resumed.scene.layout, LAYOUT);
    EXPECT_EQ(resumed.scene.order, start.order);
    EXPECT_EQ(resumed.live.session().hintPenalty(), 6);
    // The undo step recorded in the first game is not part of the save. The restarted turn has one
    // entry, its own beginning.
    EXPECT_EQ(resumed.live.undoHistory().size(), 1U);
    ASSERT_NE(resumed.live.session().player(1), nullptr);
}

TEST(SavedGameTest, ASavedNextGameDealsWithThatSeatFirst)
{
    LiveFixture fixture;
    MemoryTable table("Test Rummy", {2});
    // This save holds no running game, just the seat that starts the next one. That is why
    // hasSavedGame() answers false although resumeGame() accepts the entry and deals a new game
    // from it.
    table.setCurrent(SavedGame::ofNextGame(1));
    EXPECT_FALSE(GameContext::hasSavedGame(&table));
    fixture.live.resumeGame(table);
    ASSERT_TRUE(fixture.runUntilIdle());
    EXPECT_EQ(fixture.host.mainMenus, 0);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
    EXPECT_EQ(fixture.live.position().hand(0).size(), 14U);
    EXPECT_EQ(fixture.live.session().hintPenalty(), 0);
}

TEST(SavedGameTest, ASkippedHumanTurnIsSavedSoThatAResumeSkipsItAgain)
{
    LiveFixture fixture;
    RecordingTable table;
    fixture.startGame(1);
    fixture.live.setCurrentTable(&table);
    // With one skip due, the human's turn is passed over as soon as it starts, and the turn is
    // back at seat 1 after a single endComputerTurn().
    fixture.live.position().hand(0).addSkips(1);
    fixture.endComputerTurn();
    ASSERT_EQ(fixture.live.turnSeat(), 1);

    const Entity* atSkip = nullptr;
    for (const Entity& each : table.history)
    {
        // The default of -1 keeps entries without a turn seat from being taken for seat 0. The
        // pointer leads into the history vector, so nothing may be added to this table while it is
        // in use.
        if (each.getInt(SavedGame::TURN_KEY, -1) == 0)
        {
            atSkip = &each;
        }
    }
    ASSERT_NE(atSkip, nullptr);

    LiveFixture resumed;
    RecordingTable again;
    again.saved = *atSkip;
    resumed.live.resumeGame(again);
    ASSERT_TRUE(resumed.runUntilIdle());
    EXPECT_EQ(resumed.host.mainMenus, 0);
    EXPECT_EQ(resumed.live.turnSeat(), 1);
    // The save was written before the skip was used up. The resumed game starts at seat 0, uses
    // the skip itself and arrives at seat 1 with none left.
    EXPECT_EQ(resumed.live.position().hand(0).skips(), 0);
}

TEST(SavedGameTest, EveryTurnStartAndTheEndOfTheGameAreSaved)
{
    LiveFixture fixture;
    RecordingTable table;
    fixture.startGame(1);
    // The recording table is attached after the deal, so the computer's first turn start is not in
    // its history. The first recorded save is the human's turn.
    fixture.live.setCurrentTable(&table);
    fixture.endComputerTurn();
    ASSERT_TRUE(fixture.live.isHumansTurn());
    // Here the call ends the human's turn, as the seat checked on the next line shows.
    fixture.endComputerTurn();
    ASSERT_EQ(fixture.live.turnSeat(), 1);
    server::GameOver over;
    over.setHandPoints(0, 0);
    over.setHandPoints(1, 12);
    over.computeScores();
    fixture.live.gameOver(over);

    std::vector<std::pair<bool, int>> saves;
    for (const Entity& each : table.history)
    {
        const bool running = each.getBoolean(SavedGame::RUNNING_KEY);
        // Which seat is stored depends on the kind of save: a running game has a turn seat, a
        // finished one has the seat for the next game. A missing key becomes -1 and fails the
        // comparison below.
        saves.emplace_back(running, each.getInt(running ? SavedGame::TURN_KEY : SavedGame::NEXT_KEY, -1));
    }
    EXPECT_EQ(saves, (std::vector<std::pair<bool, int>>{{true, 0}, {true, 1}, {false, 0}}));
}

TEST(SavedGameTest, ATurnStartedOnAnEmptyStockResumesAsThatTurnOfTheFinalRound)
{
    LiveFixture fixture;
    RecordingTable table;
    fixture.startGame(1);
    fixture.live.setCurrentTable(&table);
    // The computer takes the whole stock, so the human's turn opens the final round.
    position::Position& position = fixture.live.position();
    // This has to be a copy, because the stock is cleared two lines further down. The cards move
    // to the computer's hand instead of vanishing, since a position that lacks cards of its deck
    // is refused on resume.
    const position::Stock::Cards stock = position.stock().cards();
    position.addCards(1, stock);
    position.stock().cards().clear();
    fixture.endComputerTurn();
    ASSERT_TRUE(fixture.live.isHumansTurn());
    ASSERT_EQ(fixture.live.position().stock().size(), 0U);
    ASSERT_EQ(fixture.live.position().finalRoundSeat(), 0);

    LiveFixture resumed;
    RecordingTable again;
    again.saved = *table.current();
    resumed.live.resumeGame(again);
    ASSERT_TRUE(resumed.runUntilIdle());
    EXPECT_EQ(resumed.host.mainMenus, 0);
    EXPECT_TRUE(resumed.live.isRunning());
    EXPECT_TRUE(resumed.live.isHumansTurn());
    // The seat that opened the final round must survive the resume. A restarted turn that found
    // the stock empty and chose the seat anew, or ended the game, would fail here or at
    // isRunning().
    EXPECT_EQ(resumed.live.position().finalRoundSeat(), 0);
    EXPECT_EQ(resumed.live.position().hand(1).size(), fixture.live.position().hand(1).size());
}

TEST(SavedGameTest, AnOpponentWithoutARosterIdLeavesItsSeatEmpty)
{
    SavedAtTurnStart start;
    LiveFixture resumed;
    RecordingTable table;
    // The list index decides the seat: roster id 2 goes to seat 1, and the -1 after it leaves seat
    // 2 empty. One opponent with a valid id is enough to play; a list of nothing but -1 leads to
    // the main menu, as the damage cases below show.
    table.seated = {2, -1};
    table.saved = start.saved;
    resumed.live.resumeGame(table);
    ASSERT_TRUE(resumed.runUntilIdle());
    EXPECT_EQ(resumed.host.mainMenus, 0);
    EXPECT_TRUE(resumed.live.isHumansTurn());
    ASSERT_NE(resumed.live.session().player(1), nullptr);
    EXPECT_EQ(resumed.live.session().player(2), nullptr);
}

// Damaged saves and tables that can't be seated: each leads to the main menu
// and leaves the saved entry as it was.
TEST(SavedGameTest, ADamagedSaveLeadsToTheMainMenu)
{
    SavedAtTurnStart start;
    const std::string code = start.fixture.live.position().hand(0).cards()[0]->serialize();
    struct Case
    {
        const char* what;
        // Receives a copy of the sound save and a fresh table and may spoil either. The lambdas
        // that use the card code hold it by reference, so it must outlive the list of cases.
        std::function<void(Entity&, RecordingTable&)> damage;
    };
    const std::vector<Case> cases{
        {"turn seat 4", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::TURN_KEY, 4); }},
        {"turn seat -1", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::TURN_KEY, -1); }},
        {"turn seat not a number", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::TURN_KEY, "x1"); }},
        {"turn seat without a player", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::TURN_KEY, 3); }},
        {"no position", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::POSITION_KEY, EntityValue()); }},
        {"a card twice in the position",
         [](Entity& e, RecordingTable&)
         {
             // The nested position is copied, changed and written back, as are the hands inside
             // it. Giving hand 1 the text of hand 0 makes each card of hand 0 appear twice.
             Entity position = *e.getEntity(SavedGame::POSITION_KEY);
             EntityValue::List hands = position.getArray(position::Position::HANDS_KEY);
             hands[1] = hands[0];
             position.setAttribute(position::Position::HANDS_KEY, hands);
             e.setAttribute(SavedGame::POSITION_KEY, position);
         }},
        {"layout column far out",
         [&code](Entity& e, RecordingTable&)
         { e.setAttribute(SavedGame::LAYOUT_KEY, EntityValue::List{code, 5000, 0}); }},
        {"layout row negative",
         [&code](Entity& e, RecordingTable&)
         { e.setAttribute(SavedGame::LAYOUT_KEY, EntityValue::List{code, 0, "-2"}); }},
        {"layout card twice",
         [&code](Entity& e, RecordingTable&)
         { e.setAttribute(SavedGame::LAYOUT_KEY, EntityValue::List{code, 0, 0, code, 1, 1}); }},
        {"layout not a list", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::LAYOUT_KEY, "0a"); }},
        {"hand order of odd length", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::HAND_KEY, "--0"); }},
        {"hand order with a bad code", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::HAND_KEY, "zz"); }},
        {"hand order naming a card twice",
         [&code](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::HAND_KEY, code + "--" + code); }},
        {"hint penalty negative", [](Entity& e, RecordingTable&) { e.setAttribute(SavedGame::HINT_KEY, -3); }},
        {"next seat out of range",
         [](Entity& e, RecordingTable&)
         {
             // The entity is first rebuilt as a save of a next game, so that the next seat is the
             // value that counts. In a save of a running game the bad seat would not be what is
             // tested.
             e = SavedGame::ofNextGame(0);
             e.setAttribute(SavedGame::NEXT_KEY, 9);
         }},
        {"roster id 16", [](Entity&, RecordingTable& t) { t.seated = {16}; }},
        {"roster id -1", [](Entity&, RecordingTable& t) { t.seated = {-1}; }},
        {"four opponents", [](Entity&, RecordingTable& t) { t.seated = {1, 2, 3, 4}; }},
        {"no opponent", [](Entity&, RecordingTable& t) { t.seated = {}; }},
        {"unknown game type", [](Entity&, RecordingTable& t) { t.name = "Nothing"; }},
    };
    for (const Case& each : cases)
    {
        // A new fixture and table for each case keep the counts apart: the expected 1 is the main
        // menu of this case alone.
        LiveFixture fixture;
        RecordingTable table;
        Entity saved = start.saved;
        each.damage(saved, table);
        table.saved = saved;
        fixture.live.resumeGame(table);
        fixture.runUntilIdle();
        EXPECT_EQ(fixture.host.mainMenus, 1) << each.what;
        ASSERT_TRUE(table.saved.has_value()) << each.what;
        EXPECT_EQ(*table.saved, saved) << each.what;
        EXPECT_TRUE(table.history.empty()) << each.what;
    }
}

// Saves that read but cannot be played on from their turn start, in a game dealt
// without jokers: each leads to the main menu with a log line that says why, and
// the stored game stays as it was.
TEST(SavedGameTest, ASaveThatCannotBePlayedOnLeadsToTheMainMenu)
{
    // Without jokers in the deck, a joker can serve below as the card that does not belong.
    const SavedAtTurnStart start(false);
    struct Case
    {
        const char* what;
        std::function<void(position::Position&)> damage;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"a short run",
         [](position::Position& p)
         {
             // Two stock cards of one suit in a row, such as A1 A2, laid as a run.
             auto& stock = p.stock().cards();
             for (auto low = stock.begin(); low != stock.end(); ++low)
             {
                 const auto high = std::find(stock.begin(), stock.end(), card((*low)->suit(), (*low)->value() + 1));
                 if ((*low)->value() < FaceId::MAX_VALUE && high != stock.end())
                 {
                     const meld::SimpleMeld run(p.context(), {*low, *high});
                     p.tabletop().lay(run);
                     // The later iterator is erased first, because erasing the earlier one would
                     // move the cards behind it: with places 2 and 5, removing 2 would shift the
                     // other card to 4. Both cards are on the table by then, so the position stays
                     // complete and the short run is its sole flaw.
                     stock.erase(std::max(low, high));
                     stock.erase(std::min(low, high));
                     return;
                 }
             }
             FAIL() << "no two cards of one suit in a row in the stock";
         },
         "fewer than 3 cards"},
        {"a missing card", [](position::Position& p) { p.stock().cards().pop_back(); }, "is missing"},
        {"a doubled card", [](position::Position& p) { p.stock().cards().push_back(p.stock().cards().front()); },
         "lies twice"},
        {"a card of another deck", [](position::Position& p) { p.stock().cards().push_back(CardId::joker(0)); },
         "is not in the deck"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        context::Context editor;
        // The editor needs the same jokerless game type as the saved game to read its position.
        // The damage is then done to a position object and serialized again, so the result is
        // well-formed text and the reader has no reason to reject it.
        editor.setGameType(start.fixture.host.type);
        auto position = position::Position::deserialize(editor, *start.saved.getEntity(SavedGame::POSITION_KEY));
        each.damage(*position);
        Entity saved = start.saved;
        saved.setAttribute(SavedGame::POSITION_KEY, position->serialize());

        LiveFixture fixture;
        // The resuming game must use the same deck as the save. With jokers in its type, the sound
        // part of the position would already lack cards, and the joker case would no longer be a
        // foreign card.
        fixture.host.type->setJokers({});
        RecordingTable table;
        table.saved = saved;
        // The capture has to exist before resumeGame() runs, or the line that gives the reason
        // would be missed.
        const util::LogCapture log;
        fixture.live.resumeGame(table);
        fixture.runUntilIdle();

        EXPECT_EQ(fixture.host.mainMenus, 1);
        EXPECT_FALSE(fixture.live.isRunning());
        EXPECT_EQ(log.lines().size(), 1U);
        // A failed EXPECT does not stop the test, so the empty case is handled here before front()
        // is called.
        const std::string logged = log.lines().empty() ? std::string() : log.lines().front();
        EXPECT_NE(logged.find("saved game not resumed"), std::string::npos) << logged;
        EXPECT_NE(logged.find(each.logged), std::string::npos) << logged;
        EXPECT_EQ(table.saved, std::optional<Entity>(saved));
        EXPECT_TRUE(table.history.empty());
    }
}

// The whole way of a saved set that its cards alone would read as a run: the read,
// the copies to the live game and the start of the resumed turn keep it that set.
TEST(SavedGameTest, AResumedSetLeftWithOneNaturalCardIsThatSetAtTheTurnStart)
{
    LiveFixture fixture;
    fixture.host.type->setJokers({"yes", "repl"});
    const std::vector<const CardId*> set{card(0, 5), CardId::joker(0), CardId::joker(1)};
    const std::vector<const CardId*> human{card(1, 6), card(1, 7), card(0, 9)};
    const std::vector<const CardId*> opponent{card(2, 5), card(0, 4)};
    std::vector<const CardId*> stock;
    for (const CardId* each : CardId::makeDeck(CardId::DECKS, 1))
    {
        // Cards are compared by pointer, which relies on CardId handing out the same object for
        // the same card. The stock gets what the meld and the two hands leave over, so that the
        // whole deck lies exactly once.
        const auto lies = [each](const std::vector<const CardId*>& aCards)
        { return std::find(aCards.begin(), aCards.end(), each) != aCards.end(); };
        if (!lies(set) && !lies(human) && !lies(opponent))
        {
            stock.push_back(each);
        }
    }
    Entity position = fixture.smallPosition(human, opponent, stock)->serialize();
    // The meld is written as text: the mark of a set, then the codes of its cards. One natural
    // card with two jokers also fits a run, so the mark alone says which of the two it is.
    position.setAttribute(position::Position::MELDS_KEY,
                          EntityValue::List{std::string(1, position::TableMeld::SET_MARK) + CardId::serializeAll(set)});
    // A save of a next game serves as the frame; the three attributes set below turn it into a
    // running game at the human's turn.
    Entity saved = SavedGame::ofNextGame(0);
    saved.setAttribute(SavedGame::RUNNING_KEY, true);
    saved.setAttribute(SavedGame::TURN_KEY, 0);
    saved.setAttribute(SavedGame::POSITION_KEY, position);

    RecordingTable table;
    table.saved = saved;
    fixture.live.resumeGame(table);
    ASSERT_TRUE(fixture.runUntilIdle());
    ASSERT_EQ(fixture.host.mainMenus, 0);
    ASSERT_TRUE(fixture.live.isHumansTurn());
    ASSERT_EQ(fixture.live.position().tabletop().size(), 1U);
    position::TableMeld& meld = fixture.live.position().tabletop().meldAt(0);
    EXPECT_EQ(meld.type().kind(), meld::MeldKind::SET);
    // The jokers count as the 5 they stand for: 3 times 5 is 15.
    EXPECT_EQ(meld.points(), 15);
    EXPECT_EQ(meld.positionsFor(card(3, 5)), (meld::Positions{1.5}));
    // A 5 of another suit fits the set, but the 4 and the 8 of the same suit do not. They would
    // fit at the ends of a run 5 6 7, so an empty answer for both shows that the meld did not turn
    // into one.
    EXPECT_TRUE(meld.positionsFor(card(0, 4)).empty());
    EXPECT_TRUE(meld.positionsFor(card(0, 8)).empty());
}

TEST(SavedGameTest, ATableWithoutASaveLeadsToTheMainMenu)
{
    LiveFixture fixture;
    RecordingTable table;
    fixture.live.resumeGame(table);
    // Without a save the main menu is shown during the call itself; no queued work has to run
    // first.
    EXPECT_EQ(fixture.host.mainMenus, 1);
    EXPECT_FALSE(GameContext::hasSavedGame(&table));
    // A null table is a valid argument and counts as having no saved game.
    EXPECT_FALSE(GameContext::hasSavedGame(nullptr));
}

TEST(SavedGameTest, AHandOrderMayNameCardsNotInTheHandAndEndWithoutAGroup)
{
    SavedAtTurnStart start;
    Entity saved = start.saved;
    // A card no hand holds: the hand view skips it when it rebuilds.
    saved.setAttribute(SavedGame::HAND_KEY, std::string("--") + CardId::joker(1)->serialize());
    // A layout is read in groups of three: code, column, row. The fourth element starts a group
    // that never gets its place, and the reader drops it without refusing the save.
    saved.setAttribute(SavedGame::LAYOUT_KEY, EntityValue::List{card(0, 1)->serialize(), 2, 3, "01"});
    context::Context reader;
    const SavedGame read = SavedGame::read(saved, reader);
    EXPECT_EQ(read.handOrder, "--" + CardId::joker(1)->serialize());
    EXPECT_EQ(read.layout, (LiveScene::TableLayout{{card(0, 1), {2, 3}}}));
}

TEST(SavedGameTest, ASavedGameReadsBackTheSame)
{
    SavedAtTurnStart start;
    // The save goes through its text form and back, so the test covers what a stored file would
    // hold and not just the entity in memory.
    const Entity reread(start.saved.serialize());
    context::Context reader;
    const SavedGame read = SavedGame::read(reread, reader);
    EXPECT_TRUE(read.running);
    EXPECT_EQ(read.turnSeat, 0);
    EXPECT_EQ(read.position->serialize().serialize(), start.position);
    EXPECT_EQ(read.layout, LAYOUT);
    EXPECT_EQ(read.handOrder, start.order);
    EXPECT_EQ(read.hintPenalty, 6);
    // The score consists of the points in the human's hand, followed by the hint penalty.
    EXPECT_EQ(GameContext::savedGameScore(reread),
              (std::vector<int>{start.fixture.live.position().hand(0).points(), 6}));
}

TEST(SavedGameTest, TheScoreOfAnUnreadableSaveCountsNoHandPoints)
{
    Entity saved = SavedGame::ofNextGame(0);
    Entity position;
    position.setAttribute(position::Position::HANDS_KEY, EntityValue::List{"nonsense"});
    saved.setAttribute(SavedGame::POSITION_KEY, position);
    saved.setAttribute(SavedGame::HINT_KEY, 9);
    // A hand that cannot be read counts 0 points and does not throw, while the penalty beside it
    // is still reported.
    EXPECT_EQ(GameContext::savedGameScore(saved), (std::vector<int>{0, 9}));
}

TEST(SavedGameTest, TheFuzzSeedsOfSoundSavesRead)
{
    for (const char* name : {"midgame.txt", "small.txt", "between.txt"})
    {
        std::ifstream file(std::string(RUMMI_SOURCE_DIR) + "/fuzz/corpus/SavedGameFuzz/" + name);
        std::stringstream text;
        text << file.rdbuf();
        // A stream that could not open its file yields empty text, so this stops the test with the
        // file's name before the reader is blamed.
        ASSERT_FALSE(text.str().empty()) << name;
        context::Context reader;
        EXPECT_NO_THROW((void)SavedGame::read(Entity(text.str()), reader)) << name;
    }
    std::ifstream file(std::string(RUMMI_SOURCE_DIR) + "/fuzz/corpus/SavedGameFuzz/damaged.txt");
    std::stringstream text;
    text << file.rdbuf();
    context::Context reader;
    // The reader has to report damage with its own exception type; any other exception fails the
    // test.
    EXPECT_THROW((void)SavedGame::read(Entity(text.str()), reader), position::ReadError);
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
