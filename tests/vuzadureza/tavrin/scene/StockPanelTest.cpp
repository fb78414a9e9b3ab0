#include "vuzadureza/tavrin/scene/StockPanel.h"

#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

std::vector<const CardId*> stockOf(int aCount)
{
    std::vector<const CardId*> stock;
    for (int i = 0; i < aCount; ++i)
    {
        stock.push_back(card(i % 4, 1 + (i / 4) % 13, i / 52));
    }
    return stock;
}

struct FanCase
{
    int layout;
    int cards;
    util::Vec2 size;
    // The top card's top-left in the stock view, and how many lie piled at the start.
    util::Vec2 topCard;
    int piled;
};

class StockFan : public ::testing::TestWithParam<FanCase>
{
};

TEST_P(StockFan, LaysTheCardsOutOneStepApartWithTheTopCardFurthestAlong)
{
    const FanCase& fan = GetParam();
    PanelFixture fixture;
    fixture.f.host.layout = fan.layout;
    fixture.f.layOut({card(3, 12, 1)}, {}, stockOf(fan.cards));
    StockView& view = fixture.stock().stock().view();
    view.setSize(fan.size);
    ASSERT_EQ(view.cards().size(), static_cast<std::size_t>(fan.cards));
    const CardView& top = *view.cards().back();
    EXPECT_EQ(top.x() - top.width() / 2, fan.topCard.x());
    EXPECT_EQ(top.y() - top.height() / 2, fan.topCard.y());
    int piled = 0;
    for (const std::shared_ptr<CardView>& card : view.cards())
    {
        piled += card->x() == view.cards().front()->x() && card->y() == view.cards().front()->y() ? 1 : 0;
    }
    EXPECT_EQ(piled, fan.piled);
    // The top card is drawn over the others.
    EXPECT_EQ(view.childIndex(top), view.numChildren() - 1);
}

// 40 cards in 300 px of 50-px cards: step 10, fit 26, 15 piled at the left, the top card at 250.
// Vertical: 10 cards of 70 px in 300 px grow upward by 10: the top card's top at 300 - 70 - 90.
INSTANTIATE_TEST_SUITE_P(Fans, StockFan,
                         ::testing::Values(FanCase{0, 40, {300, 70}, {250, 0}, 15},
                                           FanCase{1, 10, {50, 300}, {0, 140}, 1},
                                           FanCase{0, 1, {300, 70}, {0, 0}, 1}));

TEST(StockPanel, CalloutsStandOnTheSideOfTheBandForEachTableLayout)
{
    using util::zarvogui::Popup;
    const std::vector<std::pair<int, int>> cases{
        {0, Popup::BELOW}, {1, Popup::RIGHT}, {2, Popup::LEFT}, {3, Popup::ABOVE}, {7, Popup::BELOW}};
    for (const auto& [layout, side] : cases)
    {
        EXPECT_EQ(StockPanel::popupSide(layout), side) << layout;
    }
}

TEST(StockPanel, TheRowWidthWithoutSpareSlotsReservesTheStockAndTheTimer)
{
    PanelFixture fixture;
    const double unit = util::zarvogui::Widget::unit();
    const double gap = fixture.stock().gap();
    EXPECT_DOUBLE_EQ(fixture.stock().rowWidth(), 2 * 50 + 2 * gap + 2.5 * unit);
    EXPECT_DOUBLE_EQ(fixture.stock().rowHeight(), 70 + unit);
}

TEST(StockPanel, ATapDrawsThePressedCardByFlight)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    const auto& stock = fixture.f.live.position().stock().cards();
    ASSERT_GE(stock.size(), 3U);
    const CardId* pressed = stock[stock.size() - 3];
    const std::optional<util::Vec2> at = fixture.stock().stock().view().cardPosition(pressed);
    ASSERT_TRUE(at.has_value());
    // The visible strip of that card, left of the cards above it.
    fixture.f.tap(fixture.f.stagePoint(*fixture.f.scene, at->x() + 3, at->y() + 35));
    EXPECT_FALSE(fixture.f.scene->overlayLayer().numChildren() == 0 && fixture.f.live.position().hand(0).contains(pressed) == false);
    ASSERT_TRUE(fixture.f.runUntilIdle());
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(pressed));
    EXPECT_GE(fixture.panels.hintStops, 1);
    EXPECT_GE(fixture.panels.flagRaised, 1);
}

TEST(StockPanel, EnterDrawsTheTopCard)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    const CardId* top = fixture.f.live.position().stock().top();
    fixture.stock().click();
    ASSERT_TRUE(fixture.f.runUntilIdle());
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(top));
    EXPECT_NE(fixture.f.live.position().stock().top(), top);
}

TEST(StockPanel, APressWhileThePlayerMayNotActDoesNothing)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 1);
    const std::size_t before = fixture.f.live.position().stock().size();
    fixture.stock().click();
    EXPECT_EQ(fixture.f.live.position().stock().size(), before);
    EXPECT_EQ(fixture.panels.hintStops, 0);
}

TEST(StockPanel, SnapshotsOfADealtGameInEachLayout)
{
    for (int layout = 0; layout < 4; ++layout)
    {
        PanelFixture fixture;
        fixture.f.host.layout = layout;
        fixture.f.startGame(3, 0);
        fixture.f.scene->layout();
        fixture.f.scene->sync();
        fixture.stock().startTimer(90);
        fixture.stock().setTimerTime(40, 90);
        fixture.f.snapshot("panels-dealt-layout-" + std::to_string(layout));
        EXPECT_EQ(fixture.stock().stock().view().cards().size(), fixture.f.live.position().stock().size());
    }
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
