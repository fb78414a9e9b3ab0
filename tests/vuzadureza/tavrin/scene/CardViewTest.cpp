/*
 * Puts card views on a small headless stage and checks their pixels, filters and widths. The tests
 * go through show, which creates a view and adds it to the stage, and they call render before
 * reading pixels, because a changed property is only drawn then. The list of live views is shared
 * by all card views, so its size is compared with a count taken at the start of the test.
 */
#include "vuzadureza/tavrin/scene/CardView.h"

#include "SceneFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

struct Channels
{
    int red;
    int green;
    int blue;
};

// Drops the alpha byte and splits the rest: 0xFF204060 gives 32, 64 and 96.
Channels channels(std::uint32_t aArgb)
{
    return {static_cast<int>((aArgb >> 16) & 0xFF), static_cast<int>((aArgb >> 8) & 0xFF),
            static_cast<int>(aArgb & 0xFF)};
}

struct CardViewFixture : ::testing::Test
{
    platform::HeadlessStage headless{200, 120};
    UnitScope unit{40};
    FakeSceneHost host;

    // A view is centred on its position. A 50 by 70 card at (50, 60) starts at (25, 25), so its
    // pixel (10, 10) is stage pixel (50 - 25 + 10, 60 - 35 + 10), which is (35, 35).
    std::shared_ptr<CardView> show(const CardId* aCard, double aFacing, double aX)
    {
        auto view = CardView::create(host, aCard, aFacing);
        view->setPosition(aX, 60);
        headless.stage().addChild(view);
        return view;
    }
};

TEST_F(CardViewFixture, TheFaceShowsFromAFacingOfOneHalf)
{
    const platform::Picture face = host.cardset.getCardBitmap(card(0, 5));
    const platform::Picture back = host.cardset.getBackBitmap();
    // A pixel inside the card where face and back differ: the back's inner blue.
    ASSERT_NE(face.pixel(10, 10), back.pixel(10, 10));
    auto below = show(card(0, 5), 0.49, 50);
    auto at = show(card(0, 5), 0.5, 150);
    headless.stage().render();
    EXPECT_EQ(headless.pixel(50 - 25 + 10, 60 - 35 + 10), back.pixel(10, 10));
    EXPECT_EQ(headless.pixel(150 - 25 + 10, 60 - 35 + 10), face.pixel(10, 10));
    below->setFacing(0.5);
    headless.stage().render();
    EXPECT_EQ(headless.pixel(50 - 25 + 10, 60 - 35 + 10), face.pixel(10, 10));
}

TEST_F(CardViewFixture, ASelectedCardIsTintedBluishDark)
{
    auto plain = show(card(1, 7), 1, 50);
    auto selected = show(card(1, 7), 1, 150);
    selected->setSelected(true);
    headless.stage().render();
    // Probe the face's light background and its coloured band.
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{20, 60}})
    {
        const Channels before = channels(headless.pixel(50 - 25 + x, 60 - 35 + y));
        const Channels after = channels(headless.pixel(150 - 25 + x, 60 - 35 + y));
        // White (255, 255, 255) becomes about (204, 224, 254). The tolerance allows one colour
        // level of rounding.
        EXPECT_NEAR(after.red, before.red * 0.8, 1.01) << x << ", " << y;
        EXPECT_NEAR(after.green, std::min(255.0, before.green * 0.8 + 20), 1.01) << x << ", " << y;
        EXPECT_NEAR(after.blue, std::min(255.0, before.blue * 0.8 + 50), 1.01) << x << ", " << y;
    }
    selected->setSelected(false);
    headless.stage().render();
    EXPECT_EQ(headless.pixel(150 - 25 + 10, 60 - 35 + 10), headless.pixel(50 - 25 + 10, 60 - 35 + 10));
}

TEST_F(CardViewFixture, GlowBelowZeroRemovesTheEffectAndZeroKeepsAnInvisibleOne)
{
    auto view = show(card(2, 3), 1, 50);
    ASSERT_EQ(view->filters().size(), 1U);
    EXPECT_EQ(std::get<platform::GlowFilter>(view->filters().front()).alpha, 0);
    view->setGlow(1);
    // This reference points into the view's filter list, so it is read before setGlow(-1) empties
    // that list.
    const auto& glow = std::get<platform::GlowFilter>(view->filters().front());
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_EQ(glow.color, 0xFF0000U);
    EXPECT_EQ(glow.placement, platform::GlowPlacement::INNER);
    view->setGlow(-1);
    EXPECT_TRUE(view->filters().empty());
    view->setGlow(0);
    EXPECT_EQ(view->filters().size(), 1U);
}

TEST_F(CardViewFixture, CardViewsTakeTheZoomedWidthAndListThemselvesWhileOnTheStage)
{
    const std::size_t before = CardView::live().size();
    auto view = show(card(0, 9), 1, 50);
    EXPECT_EQ(CardView::live().size(), before + 1);
    EXPECT_DOUBLE_EQ(view->cardWidth(), 50);
    // 50 * 1.51 is 75.5, which rounds up to 76. The static rezoom reaches the view through no
    // argument; the view only has to be live.
    host.cardset.zoom = 1.51;
    CardView::rezoom();
    EXPECT_DOUBLE_EQ(view->cardWidth(), 76) << "the zoomed width to the nearest whole pixel";
    view->removeFromParent();
    EXPECT_EQ(CardView::live().size(), before);
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
