/*
 * Checks the table view inside a whole scene: its grid and scroll pane, drops on the table and its
 * melds, the pinned row, the overview, and how tidying and undo work together. A typical test
 * starts a game, lays out hand and table, takes hand cards into the drag view's held meld and
 * drops them at a scene point. The result is then read from two sides, the cards from the live
 * position and the cells from the arranger. Cells set through the arranger reach the views with a
 * sync, and sizes, presses and queued actions depend on frames having run, so the order of these
 * calls matters.
 */
#include "vuzadureza/tavrin/scene/TableView.h"

#include "SceneFixture.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/PinnedRowButton.h"
#include "vuzadureza/tavrin/scene/TableMeldView.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

using Cards = std::vector<const CardId*>;

// A scene whose table area is 800 x 400 at (0, 124): unit 40 (gap 10), cards 50 x 70 (spacing 7,
// pitch 77). The grid's top-left corner is at (10, 134).
struct TableFixture : SceneFixture
{
    TableFixture() : SceneFixture(800, 618) {}

    TableView& table() { return scene->table(); }
    util::Vec2 corner() const { return {10, 134}; }
    // Turns an offset from the grid's corner into a scene point. Cell (c, r) starts at the offset
    // (c * 50, r * 77) while no row is pinned.
    util::Vec2 at(double aX, double aY) const { return {corner().x() + aX, corner().y() + aY}; }
    // The card has to be on the table, as the view is found through the meld that holds it. Tests
    // that lay the table out anew call it again instead of keeping the reference.
    TableMeldView& meldViewOf(const CardId* aCard)
    {
        const position::TableMeld* meld = live.position().tabletop().meldOf(aCard);
        EXPECT_NE(meld, nullptr);
        return *table().meldView(meld->id());
    }
    // Cell where the card's meld begins, whichever of its cards is given: for the third card of a
    // run at (0, 0) it is still (0, 0).
    util::Vec2 cellOf(const CardId* aCard)
    {
        return arranger->getPosition(live.position().tabletop().meldOf(aCard)->id());
    }
    // Takes the hand's cards into the drag view's held meld, as the start of a drag does.
    meld::HeldMeld& hold(const Cards& aCards)
    {
        // The drag view's own held meld, the same object on each call, so a test can hold again
        // once a drop has been accepted.
        meld::HeldMeld& held = scene->dragView().meld();
        for (const CardId* each : aCards)
        {
            EXPECT_TRUE(live.position().hand(0).takeInto(each, held)) << each->serialize();
        }
        // The cards have left the hand in the position; the hand view has to follow before a drop
        // is tried.
        scene->hand().sync();
        return held;
    }
    void placeMeld(const CardId* aCard, util::Vec2 aCell)
    {
        // Changes the arranger's memory; without the sync that follows, the view would still stand
        // at the old cell.
        arranger->placeAt(*live.position().tabletop().meldOf(aCard), aCell);
        table().sync();
    }
};

// Three neighbouring cards of one suit, 3 * 50 = 150 pixels wide. Several tests rely on that width
// and on layOut starting the run at cell (0, 0).
const Cards RUN{card(0, 4), card(0, 5), card(0, 6)};

// An invisible drawing of that size in the table's content (as wide melds would make it).
void addContent(TableView& aTable, double aWidth, double aHeight)
{
    auto drawing = platform::Container::create();
    // Alpha 0 keeps the rectangle out of sight, yet it counts towards the content's bounds, which
    // is what makes the pane scrollable.
    drawing->graphics().beginFill(0xFFFFFF, 0);
    drawing->graphics().drawRect(0, 0, aWidth, aHeight);
    drawing->graphics().endFill();
    aTable.content().addChild(drawing);
}

TEST(TableViewTest, The800By400ExampleGivesItsGridBandAndPane)
{
    TableFixture fixture;
    EXPECT_EQ(fixture.table().area().width(), 800);
    EXPECT_EQ(fixture.table().area().height(), 400);
    // Inside the gap of 10 on each side, 780 pixels hold 15 whole columns of 50 and 380 pixels
    // hold 4 whole rows of 77.
    EXPECT_EQ(fixture.table().gridSize(), util::Vec2(15, 4));
    EXPECT_EQ(fixture.table().bandHeight(), 83.5);
    EXPECT_EQ(fixture.table().scrollPane().layoutHeight(), 380);
    fixture.table().setPinnedRow(true);
    // The band is taken from the pane's height, 380 - 83.5 = 296.5, and the pane's top moves down
    // by the same amount, so its lower edge stays where it was.
    EXPECT_EQ(fixture.table().scrollPane().layoutHeight(), 296.5);
    EXPECT_EQ(fixture.table().scrollPane().y(), 124 + 10 + 83.5);
}

// A point as an offset from the grid's corner and the cell expected there. With the pinned row,
// cell rows count that row as 0 and the pane's first row as 1.
struct GridCase
{
    double x;
    double y;
    bool pinned;
    util::Vec2 cell;
};

void PrintTo(const GridCase& aCase, std::ostream* aOut)
{
    *aOut << "(" << aCase.x << ", " << aCase.y << ")" << (aCase.pinned ? " pinned" : "");
}

class GridPointCases : public ::testing::TestWithParam<GridCase>
{
};

// Rows meet at 70 + 7 / 2 = 73.5 below a row's top, so y 73 is still row 0 and 74 is row 1. With
// the pinned row the same sum starts at 83.5: 156.5 lies 73 into the pane and gives row 1, while
// 157 lies exactly on the boundary and belongs to row 2.
TEST_P(GridPointCases, TheRowBoundaryLiesInTheMiddleOfTheSpacing)
{
    TableFixture fixture;
    fixture.table().setPinnedRow(GetParam().pinned);
    EXPECT_EQ(fixture.table().gridPointAt(fixture.at(GetParam().x, GetParam().y)), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Example, GridPointCases,
    ::testing::Values(GridCase{120, 80, false, {2, 1}}, GridCase{120, 73, false, {2, 0}},
                      GridCase{120, 74, false, {2, 1}}, GridCase{0, 0, false, {0, 0}},
                      // The pinned row: its hit rectangle is row 0, the pane's rows count from the
                      // pane's own top (83.5 below the grid corner), so the pane's first row spans
                      // 83.5 to 153.5 and its lower edge still belongs to it.
                      GridCase{120, 20, true, {2, 0}}, GridCase{120, 151, true, {2, 1}},
                      GridCase{120, 83.5 + 77 - 3.5 - 0.5, true, {2, 1}},
                      GridCase{120, 83.5 + 77 - 3.5, true, {2, 2}}));

TEST(TableViewTest, WithThePinnedRowAMeldOnTheFirstPaneRowTakesADropOnItsLowerEdge)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(0, 7)}, {RUN});
    fixture.table().setPinnedRow(true);
    ASSERT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(0, 1));
    // y 161 below the area's top: on the lower part of the run's cards (93.5 to 163.5).
    const util::Vec2 lowerEdge(10 + 3 * 50 + 10, 124 + 161);
    // The pointer is 160 pixels right of the corner, in column 3, just past the run in columns 0
    // to 2. The drop joins the run only if the row is read as 1; with a row boundary counted from
    // the grid's corner the point would fall into another row.
    meld::HeldMeld& held = fixture.hold({card(0, 7)});
    ASSERT_TRUE(fixture.table().drop(held, lowerEdge, 0));
    EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}}));
}

TEST(TableViewTest, ARowHeldByItsThirdCardStartsTwoColumnsLeft)
{
    TableFixture fixture;
    fixture.startGame();
    const Cards row{card(1, 7), card(1, 8), card(1, 9)};
    fixture.layOut(row, {});
    meld::HeldMeld& held = fixture.hold(row);
    // The pointer is in column 7 (370 / 50) and row 2 (30 pixels below 2 * 77). The last argument
    // is the index of the card under the pointer, so the first card goes to 7 - 2 = 5.
    ASSERT_TRUE(fixture.table().drop(held, fixture.at(7 * 50 + 20, 2 * 77 + 30), 2));
    EXPECT_EQ(fixture.cellOf(card(1, 7)), util::Vec2(5, 2));
    EXPECT_EQ(fixture.live.undoHistory().size(), 2U) << "the new meld is an undo step";
}

TEST(TableViewTest, ADropGoesToTheInsertPositionNearestThePointer)
{
    TableFixture fixture;
    fixture.startGame();
    // Offsets count from the run's left edge. 120 is 30 away from the right end at 150, so the
    // joker goes last; 70 is 70 away from the left end and 80 from the right, so it goes first.
    for (const auto& [offset, expected] :
         {std::pair{120.0, Cards{card(0, 4), card(0, 5), card(0, 6), CardId::joker(0)}},
          std::pair{70.0, Cards{CardId::joker(0), card(0, 4), card(0, 5), card(0, 6)}}})
    {
        // Lays the table out afresh, since the first drop has changed the run. The view is looked
        // up after it for the same reason.
        fixture.layOut({CardId::joker(0)}, {RUN});
        TableMeldView& view = fixture.meldViewOf(card(0, 4));
        meld::HeldMeld& held = fixture.hold({CardId::joker(0)});
        const platform::Point left = view.localToGlobal({0, 0});
        ASSERT_TRUE(view.drop(held, {left.x + offset, left.y + 30}, 0));
        EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{expected})
            << offset << " pixels right of the meld";
    }
}

TEST(TableViewTest, AMeldThatOffersNoPlaceFallsBackToTheTableRuleOnce)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(1, 11)}, {RUN});
    TableMeldView& view = fixture.meldViewOf(card(0, 4));
    meld::HeldMeld& held = fixture.hold({card(1, 11)});
    // Over the run's last card: the table rule offers the drop to the run again (refused at once),
    // then lays the card as a new meld at the pointer.
    const platform::Point over = view.localToGlobal({2 * 50 + 25, 30});
    ASSERT_TRUE(view.drop(held, {over.x, over.y}, 0));
    EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{RUN, {card(1, 11)}}));
    // The pointer is 125 pixels into the run, which is column 2. The new meld gets that cell
    // although the run covers it, so a refused card ends up where it was dropped.
    EXPECT_EQ(fixture.cellOf(card(1, 11)), util::Vec2(2, 0));
}

TEST(TableViewTest, ARowJustRightOfAMeldIsOfferedToItFirst)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(0, 7), card(0, 3)}, {RUN});
    meld::HeldMeld& after = fixture.hold({card(0, 7)});
    // The offset 160 is column 3, an empty cell right beside the run in columns 0 to 2, so the
    // card is appended instead of starting a new meld.
    ASSERT_TRUE(fixture.table().drop(after, fixture.at(3 * 50 + 10, 20), 0));
    EXPECT_EQ(fixture.tableMelds().front(), (Cards{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}));
    // The run now has four cards and covers columns 4 to 7, so the same pointer in column 3 is
    // just left of it. The 3 goes in at the front.
    fixture.placeMeld(card(0, 4), {4, 0});
    meld::HeldMeld& before = fixture.hold({card(0, 3)});
    ASSERT_TRUE(fixture.table().drop(before, fixture.at(3 * 50 + 10, 20), 0));
    EXPECT_EQ(fixture.tableMelds().front(),
              (Cards{card(0, 3), card(0, 4), card(0, 5), card(0, 6), card(0, 7)}));
}

// The grid is 15 x 4. Three cards from column 12 end in column 14, the last one; from 13 they
// would need column 15. Row 3 is the last without the pinned row, and with it the limit moves by
// one, so that row 4 fits and row 5 does not.
TEST(TableViewTest, FitsGridTurnsFalseForAMeldPastTheLastColumnOrRow)
{
    struct Case
    {
        util::Vec2 cell;
        bool pinned;
        bool fits;
    };
    for (const Case& each :
         {Case{{12, 0}, false, true}, Case{{13, 0}, false, false}, Case{{0, 3}, false, true},
          Case{{0, 4}, false, false}, Case{{0, 4}, true, true}, Case{{0, 5}, true, false}})
    {
        TableFixture fixture;
        fixture.startGame();
        fixture.layOut({}, {RUN});
        fixture.table().setPinnedRow(each.pinned);
        fixture.placeMeld(card(0, 4), each.cell);
        EXPECT_EQ(fixture.table().fitsGrid(), each.fits)
            << "column " << each.cell.x() << ", row " << each.cell.y() << (each.pinned ? " pinned" : "");
        // The scene has to give the same answer as its table.
        EXPECT_EQ(fixture.scene->fitsGrid(), each.fits);
    }
}

TEST(TableViewTest, TheOverviewScalesTheTableAndAPressScrollsToThePressedPoint)
{
    SceneFixture fixture(620, 638);
    fixture.startGame();
    TableView& table = fixture.scene->table();
    ASSERT_EQ(table.scrollPane().viewWidth(), 600);
    ASSERT_EQ(table.scrollPane().viewHeight(), 400);
    // Twice as wide and one and a half times as high as the pane, so both directions can scroll
    // and the width decides the overview's scale. The pane learns the new size in the frame that
    // follows.
    addContent(table, 1200, 600);
    fixture.frame();
    ASSERT_EQ(table.scrollPane().contentWidth(), 1200);
    ASSERT_EQ(table.scrollPane().contentHeight(), 600);
    EXPECT_TRUE(table.scrollable());

    table.setOverview(true);
    EXPECT_TRUE(table.overview());
    // The smaller of 600 / 1200 and 400 / 600 is taken, so that the whole table fits. Nothing is
    // left to scroll at that scale.
    EXPECT_EQ(table.content().scaleX(), 0.5);
    EXPECT_FALSE(table.scrollable());
    fixture.frames(2);
    // The table point (800, 300) lies at (400, 150) of the scaled pane.
    const platform::Point pane = table.scrollPane().localToGlobal({0, 0});
    fixture.press({pane.x + 400, pane.y + 150});
    EXPECT_FALSE(table.overview());
    EXPECT_EQ(table.content().scaleX(), 1);
    // The pressed table point comes to the middle of the 600 x 400 pane: 800 - 300 = 500 and 300 -
    // 200 = 100. Both lie within the scroll limits of 600 and 200, so no clamping hides an error.
    EXPECT_EQ(table.scrollPane().scrollX(), 500);
    EXPECT_EQ(table.scrollPane().scrollY(), 100);
    EXPECT_EQ(fixture.drag.state(), DragController::IDLE) << "the press went no further";
    fixture.release({pane.x + 400, pane.y + 150});
}

TEST(TableViewTest, AStickyOverviewLetsPressesThroughAndATurnEndsIt)
{
    SceneFixture fixture(620, 638);
    fixture.startGame();
    TableView& table = fixture.scene->table();
    addContent(table, 1200, 600);
    fixture.frame();
    // Unlike setOverview(true), which a press ends, showOverview keeps the overview through a tap.
    // The change of turn is what ends it here.
    table.showOverview();
    fixture.frames(2);
    const platform::Point pane = table.scrollPane().localToGlobal({0, 0});
    fixture.tap({pane.x + 100, pane.y + 100});
    EXPECT_TRUE(table.overview());
    fixture.live.setTurn(1);
    EXPECT_FALSE(table.overview());
}

TEST(TableViewTest, TheScrollActionBringsAFarSceneRectangleIntoView)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({}, {RUN});
    // Column 40 starts 2000 pixels to the right, far beyond the pane's width, and row 6 lies below
    // its 4 rows, so the action has to scroll both ways.
    fixture.placeMeld(card(0, 4), {40, 6});
    fixture.frames(2);
    EXPECT_EQ(fixture.table().scrollPane().contentHeight(), 6 * 77 + 77 + 70) << "from the first row down";
    const util::Vec2 target = fixture.table().gridToScene({40, 6});
    // The target is a scene point worked out before scrolling, and 150 x 70 is the size of the
    // run. Queueing alone moves nothing; the action runs in the frames of runUntilIdle.
    fixture.scene->queueAction(fixture.table().scrollToAction(target, 150, 70));
    ASSERT_TRUE(fixture.runUntilIdle());
    const util::Vec2 shown = fixture.table().cardPosition(card(0, 4));
    const util::zarvogui::ScrollPane& pane = fixture.table().scrollPane();
    EXPECT_GE(shown.x(), pane.x());
    // The half pixel allows for rounding at the right and lower edges.
    EXPECT_LE(shown.x() + 150, pane.x() + pane.viewWidth() + 0.5);
    EXPECT_GE(shown.y(), pane.y());
    EXPECT_LE(shown.y() + 70, pane.y() + pane.viewHeight() + 0.5);
}

// A run of three cards at (0, 0) leaves nothing to scroll, so the request for an overview is
// ignored and the scale stays 1.
TEST(TableViewTest, ATableThatFitsHasNoOverview)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({}, {RUN});
    fixture.table().setOverview(true);
    EXPECT_FALSE(fixture.table().overview());
    EXPECT_EQ(fixture.table().content().scaleX(), 1);
}

TEST(TableViewTest, ADropOnTheButtonShowsThePinnedRowAndItsUndoHidesItAgain)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(1, 7), card(1, 8), card(1, 9)}, {RUN});
    ASSERT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(0, 0));
    meld::HeldMeld& held = fixture.hold({card(1, 7), card(1, 8), card(1, 9)});
    // One drop on the button does three things: it shows the pinned row, moves the melds of row 0
    // down and lays the held cards at the start of the freed row.
    ASSERT_TRUE(fixture.scene->pinnedRowButton().drop(held, {0, 0}, 0));
    EXPECT_TRUE(fixture.table().pinnedRow());
    EXPECT_EQ(fixture.cellOf(card(1, 7)), util::Vec2(0, 0)) << "the start of row 0";
    EXPECT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(0, 1)) << "row 0 moved down";
    // Melds of the pinned row hang in its own container instead of the pane's content.
    EXPECT_EQ(fixture.meldViewOf(card(1, 7)).parent(), &fixture.table().pinnedRowContainer());

    // A single undo takes all of it back: the row is hidden, the three cards return to the hand
    // and the run goes from (0, 1) to (0, 0).
    ASSERT_TRUE(fixture.live.undo(context::UndoHistory::UNDO));
    EXPECT_FALSE(fixture.table().pinnedRow());
    EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
    EXPECT_EQ(fixture.handCards().size(), 3U);
    EXPECT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(0, 0));
}

// While a row follows the pointer, a press on the button shows the pinned row without an undo
// step: the drop that follows records its own.
TEST(TableViewTest, AButtonPressWhileARowIsCarriedRecordsNoStep)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(1, 7)}, {RUN});
    const std::size_t steps = fixture.live.undoHistory().size();
    // A tap, not a drag, picks the card up: after the release it keeps following the pointer,
    // which is the state the press below needs.
    fixture.tap(fixture.centreOf(card(1, 7)));
    ASSERT_TRUE(fixture.drag.isDragging());
    const platform::Point centre = fixture.scene->pinnedRowButton().hitArea().localToGlobal({20, 20});
    fixture.moveTo(centre);
    fixture.press(centre);
    EXPECT_TRUE(fixture.table().pinnedRow());
    EXPECT_EQ(fixture.live.undoHistory().size(), steps);
}

TEST(TableViewTest, TwoButtonPressesAreTwoStepsAndTheKeyMakesNone)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({}, {RUN});
    // Counted after the layout, so the checks below compare differences and don't depend on how
    // many steps starting a game records.
    const std::size_t steps = fixture.live.undoHistory().size();
    PinnedRowButton& button = fixture.scene->pinnedRowButton();
    const platform::Point centre = button.hitArea().localToGlobal({20, 20});
    fixture.tap(centre);
    EXPECT_TRUE(fixture.table().pinnedRow());
    fixture.tap(centre);
    EXPECT_FALSE(fixture.table().pinnedRow());
    // Showing and hiding are a step each, so each can be undone on its own.
    EXPECT_EQ(fixture.live.undoHistory().size(), steps + 2);
    // The game view's key toggles the row without a step.
    fixture.table().setPinnedRow(true);
    fixture.table().setPinnedRow(false);
    EXPECT_EQ(fixture.live.undoHistory().size(), steps + 2);
    // A change of turn hides it.
    fixture.tap(centre);
    ASSERT_TRUE(fixture.table().pinnedRow());
    fixture.live.setTurn(1);
    EXPECT_FALSE(fixture.table().pinnedRow());
}

TEST(TableViewTest, WhilePausedDropsAndButtonPressesAreRefused)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({card(1, 7)}, {RUN});
    meld::HeldMeld& held = fixture.hold({card(1, 7)});
    // Paused after the card was taken up, so the refusal comes from the drops themselves and not
    // from a failure to pick up.
    fixture.scene->setPaused(true);
    EXPECT_FALSE(fixture.table().drop(held, fixture.at(400, 200), 0));
    EXPECT_FALSE(fixture.scene->pinnedRowButton().drop(held, {0, 0}, 0));
    fixture.tap(fixture.scene->pinnedRowButton().hitArea().localToGlobal({20, 20}));
    EXPECT_FALSE(fixture.table().pinnedRow());
    EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
}

TEST(TableViewTest, ATableColourOfMinusOneLeavesTheBarColourAlone)
{
    TableFixture fixture;
    fixture.host.colour = 0x123456;
    // The size stays the same; resizing is what makes the scene read the host's colour again.
    fixture.scene->resize(800, 618);
    EXPECT_EQ(fixture.table().scrollPane().barColor(), 0x123456U);
    fixture.host.colour = -1;
    fixture.scene->resize(800, 618);
    // -1 stands for no colour of its own. Taken as a number it would give 0xFFFFFFFF, so the bar
    // keeps the colour set last.
    EXPECT_EQ(fixture.table().scrollPane().barColor(), 0x123456U);
}

TEST(TableViewTest, ThePlayersTidyIsAnUndoStepAndItsUndoUntidies)
{
    TableFixture fixture;
    fixture.startGame();
    fixture.layOut({}, {RUN, {card(2, 1), card(2, 2), card(2, 3)}});
    fixture.placeMeld(card(2, 1), {6, 2});
    // Brings the undo history up to the cell set by hand just above, so that the undo below leads
    // back to (6, 2) and not to the place from layOut.
    fixture.live.refreshUndo();
    const std::size_t steps = fixture.live.undoHistory().size();
    fixture.scene->tidy(false);
    EXPECT_TRUE(fixture.arranger->tidied());
    // The run takes columns 0 to 2 and column 3 stays free, so the second run starts in column 4.
    EXPECT_EQ(fixture.cellOf(card(2, 1)), util::Vec2(4, 0));
    EXPECT_EQ(fixture.live.undoHistory().size(), steps + 1);
    ASSERT_TRUE(fixture.live.undo(context::UndoHistory::UNDO));
    EXPECT_EQ(fixture.cellOf(card(2, 1)), util::Vec2(6, 2));
    EXPECT_FALSE(fixture.arranger->tidied());
    // A second command on a tidied table scatters it.
    fixture.scene->tidy(false);
    fixture.scene->tidy(false);
    EXPECT_EQ(fixture.arranger->scatters, 1);
}

TEST(TableViewTest, TheAutomaticTidyBelongsToTheTurnsFirstStep)
{
    TableFixture fixture;
    fixture.liveHost.tidyAtTurnStart = true;
    fixture.startGame(1, 1);
    fixture.layOut({card(1, 7)}, {RUN, {card(2, 1), card(2, 2), card(2, 3)}});
    fixture.placeMeld(card(2, 1), {6, 2});
    // Hands the turn over through the server, as in a running game, so the automatic tidy is set
    // off by the start of the human's turn and not by the test.
    fixture.servers.server().endTurn(
        std::make_shared<position::Position>(fixture.live, fixture.live.position()));
    ASSERT_TRUE(fixture.runUntilIdle());
    ASSERT_TRUE(fixture.live.isHumansTurn());
    ASSERT_EQ(fixture.arranger->tidies, 1);
    ASSERT_EQ(fixture.cellOf(card(2, 1)), util::Vec2(4, 0));
    // The tidy is part of the turn's first step. As a step of its own it would make 2 here, and
    // the player's first undo would untidy the table.
    EXPECT_EQ(fixture.live.undoHistory().size(), 1U);
    // A refused drop returns to the first step: the table stays tidied.
    meld::HeldMeld& held = fixture.hold({card(1, 7)});
    ASSERT_FALSE(held.isEmpty());
    // Puts the held card back into the hand and the table back to the step's layout. Column 4
    // shows that the step was recorded with the tidied cells, not with (6, 2).
    fixture.live.revertToCurrentStep();
    EXPECT_EQ(fixture.cellOf(card(2, 1)), util::Vec2(4, 0));
    EXPECT_EQ(fixture.handCards(), Cards{card(1, 7)});
}

TEST(TableViewTest, SnapshotsOfACrowdedTableWithThePinnedRowAndOfTheOverview)
{
    SceneFixture fixture;
    fixture.startGame();
    std::vector<Cards> melds;
    for (int suit = 0; suit < 4; ++suit)
    {
        // Three melds for each of four suits and three more below make 15, enough to crowd the
        // table.
        melds.push_back({card(suit, 1), card(suit, 2), card(suit, 3), card(suit, 4)});
        melds.push_back({card(suit, 6), card(suit, 7), card(suit, 8)});
        melds.push_back({card(suit, 10), card(suit, 11), card(suit, 12), card(suit, 13)});
    }
    melds.push_back({card(0, 9), card(1, 9), card(2, 9), card(3, 9)});
    melds.push_back({card(0, 5, 1), card(1, 5, 1), card(2, 5, 1)});
    melds.push_back({card(1, 9, 1), card(1, 10, 1), card(1, 11, 1), CardId::joker(0), card(1, 13, 1)});
    fixture.layOut({card(1, 4, 1), card(2, 7, 1), card(3, 12, 1)}, melds, {card(3, 6, 1), card(3, 7, 1)});
    TableView& table = fixture.scene->table();
    table.setPinnedRow(true);
    // The first meld covers columns 0 to 2 of the pinned row and the second starts in column 4,
    // which leaves the usual free column between them.
    fixture.arranger->placeAt(*fixture.live.position().tabletop().meldOf(card(1, 6)), {0, 0});
    fixture.arranger->placeAt(*fixture.live.position().tabletop().meldOf(card(0, 9)), {4, 0});
    table.sync();
    fixture.frame();
    // 60 is no multiple of the row pitch of 77, so the picture shows rows cut off at the pane's
    // edge below the pinned row. The frame before it lets the pane learn its content's size.
    table.scrollPane().setScrollY(60);
    fixture.frame();
    fixture.snapshot("table-crowded-pinned-row");

    // The same melds spread wider and lower than the pane, then the whole table in view.
    SceneFixture wide;
    wide.startGame();
    wide.layOut({card(1, 4, 1), card(2, 7, 1), card(3, 12, 1)}, melds, {card(3, 6, 1), card(3, 7, 1)});
    const std::vector<position::TableMeld*> laid = wide.live.position().tabletop().melds();
    for (std::size_t i = 0; i < laid.size(); ++i)
    {
        // Four melds to a row, 6 columns apart: the longest has 5 cards, so none touch. The 15
        // melds fill rows 0 to 3, with the last at (12, 3).
        wide.arranger->placeAt(*laid[i], {static_cast<double>((i % 4) * 6), static_cast<double>(i / 4)});
    }
    wide.scene->table().sync();
    wide.frame();
    // Has to hold before the overview is asked for, since a table that fits has none and the
    // snapshot would show the plain table.
    ASSERT_TRUE(wide.scene->table().scrollable());
    wide.scene->table().setOverview(true);
    ASSERT_TRUE(wide.scene->table().overview());
    wide.frames(2);
    wide.snapshot("table-overview");
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
