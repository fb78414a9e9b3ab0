/*
 * Checks the rectangles that SceneLayout::layout computes from the sizes of the parts, the size of
 * the scene and the height of the hand. A table of eight cases takes each of the four layouts with
 * one and with three opponents through a single parameterized test at 1000 x 600. Two further
 * tests reuse the same base sizes, one for fractional measurements and one for scenes too small to
 * hold the parts. The work is plain arithmetic, so no view or stage is set up.
 */
#include "vuzadureza/tavrin/scene/SceneLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vuzadureza::tavrin::scene
{

namespace
{

using util::Rect;

struct Expected
{
    // 0 puts the band of panels, button and stock in a strip at the top, 1 in a column at the
    // left, 2 in a column at the right and 3 in a strip at the bottom.
    int layout;
    int opponents;
    // From left to right in a strip, from top to bottom in a column.
    std::vector<Rect> panels;
    Rect button;
    Rect stock;
    Rect table;
    Rect hand;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Expected; without it a failing case would be named by its raw bytes.
void PrintTo(const Expected& aCase, std::ostream* aOut)
{
    *aOut << "layout " << aCase.layout << " with " << aCase.opponents << " opponent(s)";
}

// Unit 40 (gap 4), cards 50 x 70, a hand of 90 and a stock without spare slots.
SceneLayout::Sizes sizesFor(int aLayout, int aOpponents)
{
    SceneLayout::Sizes sizes;
    sizes.unit = 40;
    sizes.layout = aLayout;
    sizes.opponents = aOpponents;
    // Higher than the 110 of the stock row, so the panels decide the strip's height in the table
    // of cases.
    sizes.opponentPanelHeight = 120;
    // An upper limit: one opponent gets 240 less the gap, while three share what the button and
    // the stock leave and come out narrower.
    sizes.opponentRowWidth = 240;
    sizes.opponentColumnWidth = 200;
    sizes.buttonRowWidth = 75;
    sizes.buttonColumnHeight = 70;
    sizes.stockRowWidth = 210;
    sizes.stockRowHeight = 110;
    // Much narrower than the opponents' 200, which is the width the cases expect for the whole
    // column.
    sizes.stockColumnWidth = 60;
    return sizes;
}

// The four edges are separate non-fatal checks, so one wrong rectangle reports every value that is
// off, each with the name of the part.
void expectRect(const Rect& aActual, const Rect& aExpected, const char* aWhat)
{
    EXPECT_EQ(aActual.left(), aExpected.left()) << aWhat;
    EXPECT_EQ(aActual.top(), aExpected.top()) << aWhat;
    EXPECT_EQ(aActual.width(), aExpected.width()) << aWhat;
    EXPECT_EQ(aActual.height(), aExpected.height()) << aWhat;
}

class SceneLayoutCases : public ::testing::TestWithParam<Expected>
{
};

TEST_P(SceneLayoutCases, PlacesEveryPartOnA1000By600Scene)
{
    const Expected& expected = GetParam();
    const SceneLayout::Areas areas =
        SceneLayout::layout(sizesFor(expected.layout, expected.opponents), {1000, 600}, 90);
    // The number of panels listed in the case sets how many are compared; entries of
    // areas.opponents after those are not looked at.
    for (std::size_t i = 0; i < expected.panels.size(); ++i)
    {
        expectRect(areas.opponents[i], expected.panels[i], "opponent panel");
    }
    expectRect(areas.button, expected.button, "pinned-row button");
    expectRect(areas.stock, expected.stock, "stock panel");
    expectRect(areas.table, expected.table, "table");
    expectRect(areas.hand, expected.hand, "hand");
}

// With three opponents in a strip, the button and the stock leave 1000 - (75 + 4 + 210) = 711,
// which is 237 for each panel and 233 without its gap. The stock then keeps its 210, whereas with
// one opponent it takes the rest of the row, 1000 - 319 = 681. The table fills what lies between
// strip and hand: 600 - 90 - 4 - 124 = 382. In a column the stock ends level with the table at
// 506, so three panels leave it 506 - 434 = 72.
INSTANTIATE_TEST_SUITE_P(AllLayouts, SceneLayoutCases,
                         ::testing::Values(
                             // Strip 120 high, one panel min(240, 1000 - (75 + 4 + 210)) - 4 = 236 wide.
                             Expected{0,
                                      1,
                                      {{0, 0, 236, 120}},
                                      {240, 0, 75, 120},
                                      {319, 0, 681, 120},
                                      {0, 124, 1000, 382},
                                      {0, 510, 1000, 90}},
                             Expected{0,
                                      3,
                                      {{0, 0, 233, 120}, {237, 0, 233, 120}, {474, 0, 233, 120}},
                                      {711, 0, 75, 120},
                                      {790, 0, 210, 120},
                                      {0, 124, 1000, 382},
                                      {0, 510, 1000, 90}},
                             Expected{3,
                                      1,
                                      {{0, 480, 236, 120}},
                                      {240, 480, 75, 120},
                                      {319, 480, 681, 120},
                                      {0, 0, 1000, 382},
                                      {0, 386, 1000, 90}},
                             Expected{3,
                                      3,
                                      {{0, 480, 233, 120}, {237, 480, 233, 120}, {474, 480, 233, 120}},
                                      {711, 480, 75, 120},
                                      {790, 480, 210, 120},
                                      {0, 0, 1000, 382},
                                      {0, 386, 1000, 90}},
                             // Column 200 wide; panels 120 - 4 high with the gap between them.
                             Expected{1,
                                      1,
                                      {{0, 0, 200, 116}},
                                      {0, 120, 200, 70},
                                      {0, 194, 200, 312},
                                      {204, 0, 796, 506},
                                      {0, 510, 1000, 90}},
                             Expected{1,
                                      3,
                                      {{0, 0, 200, 116}, {0, 120, 200, 116}, {0, 240, 200, 116}},
                                      {0, 360, 200, 70},
                                      {0, 434, 200, 72},
                                      {204, 0, 796, 506},
                                      {0, 510, 1000, 90}},
                             Expected{2,
                                      1,
                                      {{800, 0, 200, 116}},
                                      {800, 120, 200, 70},
                                      {800, 194, 200, 312},
                                      {0, 0, 796, 506},
                                      {0, 510, 1000, 90}},
                             Expected{2,
                                      3,
                                      {{800, 0, 200, 116}, {800, 120, 200, 116}, {800, 240, 200, 116}},
                                      {800, 360, 200, 70},
                                      {800, 434, 200, 72},
                                      {0, 0, 796, 506},
                                      {0, 510, 1000, 90}}));

TEST(SceneLayoutTest, ReportedSizesAreRaisedToWholePixels)
{
    SceneLayout::Sizes sizes = sizesFor(0, 1);
    sizes.buttonRowWidth = 74.2;
    // Just above the panel height of 120, so the stock now decides the strip's height and its
    // rounding shows in the button: 121.
    sizes.stockRowHeight = 120.3;
    const SceneLayout::Areas areas = SceneLayout::layout(sizes, {1000, 600}, 89.5);
    EXPECT_EQ(areas.button.width(), 75);
    EXPECT_EQ(areas.button.height(), 121);
    // The hand is raised before it is placed: 600 - 90 gives a top of 510, not 510.5.
    EXPECT_EQ(areas.hand.height(), 90);
    EXPECT_EQ(areas.hand.top(), 510);
}

TEST(SceneLayoutTest, TinyScenesGiveNoNegativeSize)
{
    // At 200 x 150 the strip and the hand with their gaps need 124 + 94 = 218 of the 150, so plain
    // subtraction would give the table a height of -68.
    for (const util::Vec2 size : {util::Vec2(1, 1), util::Vec2(200, 150), util::Vec2(0, 0)})
    {
        for (int layout = 0; layout < 4; ++layout)
        {
            for (int opponents : {1, 3})
            {
                const SceneLayout::Areas areas = SceneLayout::layout(sizesFor(layout, opponents), size, 90);
                std::vector<Rect> all(areas.opponents.begin(), areas.opponents.end());
                all.insert(all.end(), {areas.button, areas.stock, areas.table, areas.hand});
                for (const Rect& area : all)
                {
                    EXPECT_GE(area.width(), 0)
                        << "layout " << layout << " at " << size.x() << " x " << size.y();
                    EXPECT_GE(area.height(), 0)
                        << "layout " << layout << " at " << size.x() << " x " << size.y();
                    EXPECT_GE(area.left(), 0);
                    EXPECT_GE(area.top(), 0);
                }
            }
        }
    }
}

} // namespace

} // namespace vuzadureza::tavrin::scene
