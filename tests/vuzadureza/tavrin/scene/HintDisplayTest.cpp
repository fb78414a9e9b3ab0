/*
 * Checks which views pulse for a hint, what the hint costs, and what ends it. HintFixture sets up
 * a human's turn with a known hand and one table meld, and passes each card the drag controller
 * picks up on to the hint display. A hint is started with a list of cards; frames then raise the
 * shared glow level, and touches remove views from it until none is left. A glow below zero means
 * that a view does not glow. The cost adds up in the session until a new game starts.
 */
#include "vuzadureza/tavrin/scene/HintDisplay.h"

#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/scene/StockView.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

// A human's turn with two hand cards and a table meld to hint at; the drag controller reports
// what it picks up to the hint display.
struct HintFixture : PanelFixture
{
    // The members below are initialized before this body runs, so the cards can be laid out from
    // them here. The listener keeps this fixture's address, which ties it to this very object.
    HintFixture()
    {
        f.startGame(1, 0);
        f.layOut(hand, {meld});
        f.drag.setTouchListener([this](CardView& aCard) { hints.touched(aCard); });
    }

    CardView& view(const CardId* aCard) const
    {
        CardView* shown = f.scene->findCardView(aCard);
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    int penalty() const { return f.live.session().hintPenalty(); }
    void start(const std::vector<const CardId*>& aCards) { hints.start({aCards.data(), aCards.size()}); }

    std::vector<const CardId*> hand{card(0, 5), card(1, 5), card(2, 9), card(3, 9)};
    std::vector<const CardId*> meld{card(2, 5), card(2, 6), card(2, 7)};
    // Scene and scheduler are given as functions, so they are fetched when the hint needs them and
    // not stored when the fixture is built.
    HintDisplay hints{f.live, [this] { return f.scene.get(); },
                      [this]() -> util::zarvogui::Scheduler& { return f.host.gameViewScheduler; }};
};

// Only the hand cards are charged, at 3 each: two of them make 6, and the table card is free.
TEST(HintDisplay, TwoHandCardsAndATableCardPulseAndCostSix)
{
    HintFixture fixture;
    fixture.start({card(0, 5), card(1, 5), card(2, 5)});
    EXPECT_EQ(fixture.penalty(), 6);
    EXPECT_EQ(fixture.hints.glowing().size(), 3U);
    fixture.f.frames(20);
    const double level = fixture.hints.level();
    EXPECT_GT(level, 0);
    for (const CardId* hinted : {card(0, 5), card(1, 5), card(2, 5)})
    {
        // All hinted views take the one level of the display, so they pulse in step.
        EXPECT_DOUBLE_EQ(fixture.view(hinted).glow(), level);
    }
    EXPECT_LT(fixture.view(card(2, 9)).glow(), 0.001);
    fixture.f.snapshot("panels-hint-cards");
}

TEST(HintDisplay, AHintToDrawMakesTheStockPulseAndCostsThree)
{
    HintFixture fixture;
    // An empty list is the hint to draw. It has a flat cost of 3, as much as one hand card.
    fixture.start({});
    EXPECT_EQ(fixture.penalty(), 3);
    fixture.f.frames(20);
    StockView& stock = fixture.stock().stock().view();
    EXPECT_GT(stock.glow(), 0);
    ASSERT_EQ(stock.filters().size(), 1U);
    fixture.f.snapshot("panels-hint-stock");
    fixture.hints.stop();
    EXPECT_LT(stock.glow(), 0);
    // The filter must be gone too, not just the glow, or the stock would still be drawn with it.
    EXPECT_TRUE(stock.filters().empty());
}

TEST(HintDisplay, PickingUpTheHintedCardsOneByOneEndsTheHintAtTheLast)
{
    HintFixture fixture;
    fixture.start({card(0, 5), card(1, 5), card(2, 9)});
    fixture.f.frames(10);
    fixture.hints.touched(fixture.view(card(0, 5)));
    EXPECT_LT(fixture.view(card(0, 5)).glow(), 0);
    EXPECT_EQ(fixture.hints.glowing().size(), 2U);
    EXPECT_TRUE(fixture.hints.showing());
    // Again the same card changes nothing.
    fixture.hints.touched(fixture.view(card(0, 5)));
    EXPECT_EQ(fixture.hints.glowing().size(), 2U);
    fixture.hints.touched(fixture.view(card(1, 5)));
    EXPECT_TRUE(fixture.hints.showing());
    // The last one by the player's own drag.
    const platform::Point from = fixture.f.centreOf(card(2, 9));
    fixture.f.press(from);
    // Moving with the button down starts a real drag, so this last touch arrives through the
    // listener and not by a direct call. The card has left the hand, and its view is now found in
    // the drag view.
    fixture.f.moveTo({from.x, from.y - 150});
    EXPECT_FALSE(fixture.hints.showing());
    EXPECT_LT(fixture.f.scene->dragView().viewOf(card(2, 9))->glow(), 0);
}

TEST(HintDisplay, PickingUpAnotherCardEndsTheHintAtOnce)
{
    HintFixture fixture;
    fixture.start({card(0, 5), card(1, 5)});
    fixture.f.frames(10);
    // This card is not part of the hint, so the player has chosen another move and both remaining
    // cards go dark together.
    fixture.hints.touched(fixture.view(card(3, 9)));
    EXPECT_FALSE(fixture.hints.showing());
    EXPECT_LT(fixture.view(card(0, 5)).glow(), 0);
    EXPECT_LT(fixture.view(card(1, 5)).glow(), 0);
}

TEST(HintDisplay, ASecondHintReplacesTheFirstAndChargesAgain)
{
    HintFixture fixture;
    fixture.start({card(0, 5)});
    fixture.f.frames(10);
    fixture.start({card(1, 5)});
    EXPECT_LT(fixture.view(card(0, 5)).glow(), 0);
    EXPECT_EQ(fixture.hints.glowing().size(), 1U);
    // Two hints of one hand card each cost 3 + 3, although the second replaced the first.
    EXPECT_EQ(fixture.penalty(), 6);
    // A new game starts again at nothing.
    fixture.f.live.session().startGame();
    fixture.start({});
    EXPECT_EQ(fixture.penalty(), 3);
}

TEST(HintDisplay, PressingTheStockEndsAnyHint)
{
    HintFixture fixture;
    fixture.start({card(0, 5)});
    fixture.stock().click();
    // Counts the request that reaches the panels' host; the hint display itself is not asked.
    EXPECT_EQ(fixture.panels.hintStops, 1);
}

TEST(HintDisplay, AViewThatASyncDroppedLeavesTheHint)
{
    HintFixture fixture;
    fixture.start({card(2, 5), card(0, 5)});
    fixture.f.frames(10);
    // The table meld's views go with the next sync: the table is laid out anew without it, as
    // an undo would put it back.
    CardView& hinted = fixture.view(card(2, 5));
    // Keeps the view alive beyond the sync that drops it, so its glow can still be read
    // afterwards.
    std::shared_ptr<platform::Node> kept = hinted.sharedNode();
    const double before = hinted.glow();
    fixture.f.layOut(fixture.hand, {});
    fixture.f.frames(10);
    // The dropped view stays at its last level while the frames go on, which shows that the hint
    // no longer writes to it. The hand card alone keeps the hint going.
    EXPECT_DOUBLE_EQ(static_cast<CardView&>(*kept).glow(), before);
    EXPECT_EQ(fixture.hints.glowing().size(), 1U);
    EXPECT_TRUE(fixture.hints.showing());
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
