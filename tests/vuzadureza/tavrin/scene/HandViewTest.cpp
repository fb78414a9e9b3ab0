/*
 * Checks how the rack turns an order of cards and gaps into columns, and how picking up, dropping,
 * the gap menu and the sorts change that order. HandFixture adds access to the free arrangement's
 * slots, in which a null entry is a gap. A test lays out the cards first and then sets their
 * order, since the order only arranges cards that the hand holds. After a change made directly in
 * the position, sync() brings the rack up to date. Pixel values follow from a margin of 10 and
 * columns 50 wide, in a rack whose top is at 510.
 */
#include "vuzadureza/tavrin/scene/HandView.h"

#include "SceneFixture.h"
#include "vuzadureza/tavrin/scene/FreeArrangement.h"
#include "vuzadureza/tavrin/scene/GapButton.h"
#include "vuzadureza/tavrin/scene/SortedArrangement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

using Cards = HandArrangement::Cards;

// Tests compare cards by address, so the same suit and value must give the same pointer wherever
// card() is called.
const CardId* const A = card(0, 1);
const CardId* const B = card(0, 2);
const CardId* const C = card(0, 3);
const CardId* const D = card(1, 9);

// slots() casts to a reference and throws while the rack is sorted, so it can be used only with a
// free arrangement.
struct HandFixture : SceneFixture
{
    HandView& hand() { return scene->hand(); }
    const Cards& slots() { return dynamic_cast<FreeArrangement&>(hand().arrangement()).slots(); }
    // The order takes effect with the sync, and the undo step is refreshed after it. In the
    // opposite order, undoing back to the turn's start would bring back the arrangement from
    // before this call.
    void useOrder(const std::string& aOrder)
    {
        hand().setOrder(aOrder);
        hand().sync();
        // The turn's first step holds this order.
        live.refreshUndo();
    }
    // Gives null both when no menu is shown and when no button has this index. Children of the
    // menu that are not gap buttons are skipped. The index is the slot the button acts on, not its
    // place among the children.
    GapButton* gapButton(int aIndex)
    {
        platform::Container* menu = hand().menu();
        if (menu == nullptr)
        {
            return nullptr;
        }
        for (std::size_t i = 0; i < menu->numChildren(); ++i)
        {
            auto* button = dynamic_cast<GapButton*>(menu->childAt(i));
            if (button != nullptr && button->index() == aIndex)
            {
                return button;
            }
        }
        return nullptr;
    }
    // Clicks through the pointer path, at the button's centre. The ASSERT leaves only this helper,
    // so a test goes on after a missing button, with the failure recorded.
    void clickGap(int aIndex)
    {
        GapButton* button = gapButton(aIndex);
        ASSERT_NE(button, nullptr) << "gap button " << aIndex;
        tap(button->localToGlobal({button->size() / 2, button->size() / 2}));
    }
};

// The mark for one gap in an order string. It stands between the serialized cards without any
// separator, so A, a gap and B are written as A's text, this mark and B's text.
std::string gap()
{
    return "--";
}

TEST(HandViewTest, MeasureGivesTheRowHeight)
{
    HandFixture fixture;
    // A height of 90 fills the rack from 510 down to the lower edge of the 600 pixel scene.
    EXPECT_EQ(fixture.hand().measure(1000), util::Vec2(60, 90));
}

TEST(HandViewTest, CardsStandEdgeToEdgeAndAGapIsOneEmptyColumn)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B, C}, {});
    fixture.useOrder(A->serialize() + gap() + B->serialize() + C->serialize());
    ASSERT_EQ(fixture.slots(), (Cards{A, nullptr, B, C}));
    // Pane at x = margin 10, cards centred in their columns.
    EXPECT_EQ(fixture.centreOf(A).x, 10 + 25);
    // The gap takes a full column, so B stands in column 2 and its centre is at 10 + 2 * 50 + 25 =
    // 135. Its left edge is 110, and its top lies 10 below the rack's.
    EXPECT_EQ(fixture.centreOf(B).x, 10 + 100 + 25);
    EXPECT_EQ(fixture.centreOf(C).x, 10 + 150 + 25);
    EXPECT_EQ(fixture.hand().cardPosition(B), util::Vec2(110, 520));
    EXPECT_EQ(fixture.hand().cardPosition(D), util::Vec2(0, 510)) << "not in the rack: the area's corner";
}

TEST(HandViewTest, PickingTheFirstCardUpTakesTheGapAfterIt)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B}, {});
    fixture.useOrder(A->serialize() + gap() + B->serialize());
    ASSERT_EQ(fixture.slots(), (Cards{A, nullptr, B}));
    ASSERT_TRUE(fixture.hand().pickUpCard(fixture.live, *fixture.hand().findCardView(A),
                                          fixture.scene->dragView().meld()));
    // The gap goes along with the card, as it would otherwise stand at the front with nothing
    // before it to separate.
    EXPECT_EQ(fixture.slots(), (Cards{B}));
    EXPECT_EQ(fixture.hand().findCardView(A), nullptr);
}

TEST(HandViewTest, ADropGoesInAtTheColumnUnderThePointer)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B, C, D}, {});
    // The order leaves D out, since D is taken into the held meld next and must not occupy a slot
    // when the drop is made.
    fixture.useOrder(A->serialize() + B->serialize() + gap() + C->serialize());
    meld::HeldMeld& held = fixture.scene->dragView().meld();
    ASSERT_TRUE(fixture.live.position().hand(0).takeInto(D, held));
    fixture.hand().sync();
    // Column 2 lies from x = 10 + 100 to 10 + 150.
    ASSERT_TRUE(fixture.hand().drop(held, {10 + 100 + 5, 540}, 0));
    EXPECT_EQ(fixture.slots(), (Cards{A, B, D, nullptr, C}));
    EXPECT_TRUE(held.isEmpty());
}

// Scrolled by three columns, the rack takes a drop at the column under the pointer in the rack,
// not at the column of the pane's own left edge.
TEST(HandViewTest, ADropOnAScrolledRackGoesInAtTheScrolledColumn)
{
    HandFixture fixture;
    fixture.startGame();
    std::vector<const CardId*> cards;
    for (int value = 1; value <= 13; ++value)
    {
        cards.push_back(card(0, value));
        cards.push_back(card(1, value));
    }
    // One of the 26 cards is held afterwards, so 25 remain. At 50 each they take 1250 pixels, more
    // than the scene is wide, which leaves room to scroll by 150.
    fixture.layOut(cards, {});
    meld::HeldMeld& held = fixture.scene->dragView().meld();
    ASSERT_TRUE(fixture.live.position().hand(0).takeInto(card(1, 13), held));
    fixture.hand().sync();
    fixture.frame();
    fixture.hand().scrollPane().setScrollX(150);
    ASSERT_EQ(fixture.hand().scrollPane().scrollX(), 150) << "the rack is wider than the pane";
    // Over the pane's column 1: the rack's column 4.
    ASSERT_TRUE(fixture.hand().drop(held, {10 + 50 + 5, 540}, 0));
    const Cards& slots = fixture.slots();
    const auto at = std::find(slots.begin(), slots.end(), card(1, 13));
    ASSERT_NE(at, slots.end());
    EXPECT_EQ(at - slots.begin(), 4);
}

TEST(HandViewTest, GapButtonsInsertAndRemoveGapsAsUndoSteps)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B, C}, {});
    fixture.useOrder(A->serialize() + B->serialize() + C->serialize());
    // Counted after the order is set up, so that only the steps made by the clicks are measured.
    const std::size_t steps = fixture.live.undoHistory().size();
    fixture.hand().showMenu();
    ASSERT_TRUE(fixture.hand().menuShown());
    // Button 0 would put a gap before the first card, where none is offered.
    EXPECT_FALSE(fixture.gapButton(0)->visible());
    EXPECT_TRUE(fixture.gapButton(2)->visible());
    EXPECT_EQ(fixture.gapButton(2)->type(), HandArrangement::GapKind::INSERT);

    fixture.clickGap(2);
    EXPECT_EQ(fixture.slots(), (Cards{A, B, nullptr, C}));
    EXPECT_EQ(fixture.live.undoHistory().size(), steps + 1);
    // The button is looked up again after the click, because slot 2 now holds the gap and the same
    // index has changed from inserting to removing.
    ASSERT_NE(fixture.gapButton(2), nullptr);
    EXPECT_EQ(fixture.gapButton(2)->type(), HandArrangement::GapKind::REMOVE);
    EXPECT_FALSE(fixture.gapButton(3)->visible()) << "a card right after a gap offers no gap";

    fixture.clickGap(2);
    EXPECT_EQ(fixture.slots(), (Cards{A, B, C}));
    EXPECT_EQ(fixture.live.undoHistory().size(), steps + 2);

    // Removing the gap was the last step, so the first undo brings the gap back, and the second
    // one undoes its insertion.
    ASSERT_TRUE(fixture.live.undo(context::UndoHistory::UNDO));
    EXPECT_EQ(fixture.slots(), (Cards{A, B, nullptr, C}));
    EXPECT_TRUE(fixture.hand().menuShown()) << "a shown menu follows the rack";
    ASSERT_TRUE(fixture.live.undo(context::UndoHistory::UNDO));
    EXPECT_EQ(fixture.slots(), (Cards{A, B, C}));
}

TEST(HandViewTest, TheOrderStringRoundTripsThroughTheScene)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B, C, D}, {});
    // The order starts with D and has two gaps, so neither the order in which the cards were laid
    // out nor a sorted one could pass for it.
    const std::string order =
        D->serialize() + gap() + B->serialize() + A->serialize() + gap() + C->serialize();
    fixture.scene->setHandOrder(order);
    fixture.scene->sync();
    EXPECT_EQ(fixture.scene->handOrder(), order);
    EXPECT_EQ(fixture.slots(), (Cards{D, nullptr, B, A, nullptr, C}));
}

TEST(HandViewTest, SwitchingSortsKeepsTheSortedOrderWithoutGaps)
{
    HandFixture fixture;
    fixture.startGame();
    const CardId* j = CardId::joker(0);
    fixture.layOut({D, A, j, C}, {});
    fixture.useOrder(D->serialize() + gap() + A->serialize() + j->serialize() + C->serialize());
    fixture.hand().showMenu();

    // applySort() takes the sort from the host, so the host's value is set first. 1 sorts by suit,
    // 2 by value and 0 leaves the rack free.
    fixture.host.sort = 1;
    fixture.hand().applySort();
    fixture.frame();
    auto* sorted = dynamic_cast<SortedArrangement*>(&fixture.hand().arrangement());
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->cards(), (Cards{j, A, C, D}));
    EXPECT_FALSE(fixture.hand().menuShown()) << "a sorted rack has no gap menu";
    EXPECT_EQ(fixture.scene->handOrder(), j->serialize() + A->serialize() + C->serialize() + D->serialize());

    fixture.host.sort = 2;
    fixture.hand().applySort();
    fixture.frame();
    // The pointers are compared because the order alone cannot tell: by suit and by value these
    // four cards stand alike, with the joker in front.
    ASSERT_EQ(dynamic_cast<SortedArrangement*>(&fixture.hand().arrangement()), sorted)
        << "the same arrangement re-sorts";
    EXPECT_EQ(sorted->cards(), (Cards{j, A, C, D}));

    fixture.host.sort = 0;
    fixture.hand().applySort();
    fixture.frame();
    // The free rack takes over the order last shown. The arrangement from before the sort, with D
    // in front and a gap behind it, does not return.
    EXPECT_EQ(fixture.slots(), (Cards{j, A, C, D}));
    fixture.hand().showMenu();
    fixture.snapshot("hand-free-after-sort");
}

TEST(HandViewTest, ACardComingIntoASortedRackFliesToItsSlot)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.host.sort = 2;
    fixture.hand().applySort();
    fixture.frame();
    fixture.layOut({card(0, 1), card(0, 13), card(1, 5)}, {});
    meld::HeldMeld incoming(fixture.live);
    incoming.addCard(card(3, 2));
    // By value the 2 goes after the 1: column 1.
    EXPECT_EQ(fixture.hand().targetPosition(incoming), util::Vec2(0 + 50 + 10, 510));
}

TEST(HandViewTest, AnEmptyFreeRackSendsCardsToColumnZero)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({}, {});
    EXPECT_EQ(fixture.scene->handOrder(), "");
    meld::HeldMeld incoming(fixture.live);
    incoming.addCard(A);
    EXPECT_EQ(fixture.hand().targetPosition(incoming), util::Vec2(10, 510));
}

TEST(HandViewTest, TheRackIsShadedOnlyDuringAnotherPlayersTurn)
{
    {
        // The inner block ends the first fixture before the second one is built, so the two scenes
        // do not exist side by side.
        HandFixture fixture;
        EXPECT_FALSE(fixture.hand().shaded()) << "no game";
        fixture.startGame();
        EXPECT_FALSE(fixture.hand().shaded()) << "the human's turn";
    }
    HandFixture fixture;
    fixture.startGame(1, 1);
    EXPECT_TRUE(fixture.hand().shaded()) << "the computer's turn";
    fixture.snapshot("hand-shaded");
    // The game ends in the computer's turn: no one has the last turn, and the rack is lit again.
    fixture.live.setRunning(false);
    fixture.live.setTurn(-1);
    // Without a last turn's seat there is no other player whose turn could shade the rack, and
    // that is the state to be tested.
    ASSERT_EQ(fixture.live.lastTurnSeat(), -1);
    EXPECT_FALSE(fixture.hand().shaded()) << "the game is over";
}

TEST(HandViewTest, SnapshotsOfAFreeRackWithGapsAndItsMenuAndOfASortedRack)
{
    HandFixture fixture;
    fixture.startGame();
    fixture.layOut({A, B, C, D, card(2, 11), card(3, 12)}, {});
    fixture.useOrder(A->serialize() + B->serialize() + gap() + C->serialize() + gap() + D->serialize() +
                     card(2, 11)->serialize() + card(3, 12)->serialize());
    fixture.snapshot("hand-free-gaps");
    // The rack's ground shows in each gap, a card's face in each card's column: A B _ C _ D ...
    const auto pixel = [&fixture](int aColumn)
    {
        // The point is 10 into the column and at y = 522, just 2 below a card's top edge at 520.
        const platform::Point at = fixture.scene->localToGlobal({10 + aColumn * 50.0 + 10, 510 + 12});
        return fixture.headless.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    constexpr std::uint32_t FACE = 0xFFFFFDF5;
    for (int column : {0, 1, 3, 5, 6, 7})
    {
        EXPECT_EQ(pixel(column), FACE) << "card in column " << column;
    }
    // Columns 2 and 4 are the gaps. Column 8 lies behind the last card, as six cards and two gaps
    // fill 0 to 7.
    for (int column : {2, 4, 8})
    {
        EXPECT_NE(pixel(column), FACE) << "no card in column " << column;
    }
    fixture.hand().showMenu();
    fixture.snapshot("hand-free-gap-menu");
    EXPECT_NE(fixture.hand().menu(), nullptr);
    fixture.hand().showMenu();
    fixture.host.sort = 1;
    fixture.hand().applySort();
    fixture.frame();
    fixture.snapshot("hand-sorted-by-suit");
    // Sorted, the rack has no gaps: the six cards fill columns 0 to 5 by suit, then value.
    for (int column = 0; column < 6; ++column)
    {
        EXPECT_EQ(pixel(column), FACE) << "card in column " << column;
    }
    EXPECT_NE(pixel(6), FACE);
    double previous = -1;
    // The cards were laid out by suit and value already, so the sort only has to close the gaps,
    // and each card must stand further right than the one before.
    for (const CardId* each : {A, B, C, D, card(2, 11), card(3, 12)})
    {
        const double x = fixture.centreOf(each).x;
        EXPECT_GT(x, previous) << each->serialize();
        previous = x;
    }
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
