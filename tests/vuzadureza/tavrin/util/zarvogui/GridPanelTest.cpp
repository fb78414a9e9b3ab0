/*
 * Checks how a grid panel hands its children to columns, sizes and stacks the rows, and moves the
 * children into place. A test makes a rule with columns, opens a row with it and adds children,
 * which take that row's cells from left to right. Then settle measures the panel and lays it out,
 * after which the children's positions and sizes can be read. The blocks have stated sizes, so the
 * expected values are plain sums.
 */
#include "vuzadureza/tavrin/util/zarvogui/GridPanel.h"

#include "Block.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

std::shared_ptr<Block> block(double aWidth, double aHeight)
{
    return std::make_shared<Block>(aWidth, aHeight);
}

// Measures the panel and lays it out at its preferred size, or at the given size.
void settle(GridPanel& aPanel, double aWidth = -1, double aHeight = -1)
{
    // Measuring comes first because the preferred sizes used below are its result.
    aPanel.measure();
    aPanel.layout(aWidth < 0 ? aPanel.preferredWidth() : aWidth,
                  aHeight < 0 ? aPanel.preferredHeight() : aHeight);
}

class GridPanelTest : public ::testing::Test
{
  protected:
    // The unit is static in Widget and may still hold a value from another test. The fixture is
    // built anew for each test, so the unit is 16 in all of them.
    GridPanelTest() { Widget::setUnit(16); }

    std::shared_ptr<GridPanel> mPanel = std::make_shared<GridPanel>();
};

} // namespace

TEST_F(GridPanelTest, TwoHalvesWithPaddings)
{
    mPanel->setHorizontalPadding(10);
    auto rule = mPanel->columns("50%,50%");
    mPanel->row(rule);
    auto left = mPanel->addCell(block(30, 20));
    auto right = mPanel->addCell(block(30, 20));
    // The paddings leave 200 - 2 * 10 = 180 pixels, and each column takes half of that, 90.
    settle(*mPanel, 200);
    EXPECT_EQ(left->x(), 10);
    EXPECT_EQ(left->layoutWidth(), 90);
    EXPECT_EQ(right->x(), 100);
    EXPECT_EQ(right->layoutWidth(), 90);
}

TEST_F(GridPanelTest, FixedAndFillColumnsLineUpOverRows)
{
    auto rule = mPanel->columns("50, &");
    std::vector<std::shared_ptr<Block>> fills;
    for (int i = 0; i < 3; ++i)
    {
        mPanel->row(rule);
        mPanel->addChild(block(20, 10 + i));
        // The cells are 40, 70 and 100 wide. The widest sets the column's preferred width, while
        // at layout all three get the same 300 - 50 = 250.
        fills.push_back(mPanel->addCell(block(40 + 30 * i, 10)));
    }
    settle(*mPanel, 300);
    for (const auto& fill : fills)
    {
        EXPECT_EQ(fill->x(), 50);
        EXPECT_EQ(fill->layoutWidth(), 250);
    }
    // A plain fill column counts its widest cell toward the preferred width.
    EXPECT_EQ(mPanel->preferredWidth(), 50 + 100);
}

TEST_F(GridPanelTest, EmptyRuleIsOneGrowingLeftAlignedCentredColumn)
{
    auto rule = mPanel->columns("");
    // The row is given a height of 30, more than the block's 10, so there is room to centre in:
    // (30 - 10) / 2 = 10.
    mPanel->row(rule, 0, 30);
    auto narrow = mPanel->addCell(std::make_shared<Block>(40, 10));
    mPanel->row(rule);
    mPanel->addChild(block(70, 10));
    // The panel is far wider than its content, yet a growing column stops at its widest cell, 70.
    // Unlike a fill column it does not spread into the spare width.
    settle(*mPanel, 500);
    EXPECT_EQ(mPanel->preferredWidth(), 70);
    EXPECT_EQ(narrow->x(), 0);
    EXPECT_EQ(narrow->layoutWidth(), 70); // a cell gets the column's width
    EXPECT_EQ(narrow->y(), 10);           // centred in its 30-pixel row
}

TEST_F(GridPanelTest, UnitsPixelsAndMinimumWithPercentage)
{
    auto units = mPanel->columns("3u");
    auto pixels = mPanel->columns("3U");
    auto both = mPanel->columns("30:25");
    mPanel->row(units);
    // A width of 1 keeps the cells from having a say in the column widths.
    auto a = mPanel->addCell(std::make_shared<Block>(1, 5));
    mPanel->row(pixels);
    auto b = mPanel->addCell(std::make_shared<Block>(1, 5));
    mPanel->row(both);
    auto c = mPanel->addCell(std::make_shared<Block>(1, 5));
    settle(*mPanel, 400);
    EXPECT_EQ(a->layoutWidth(), 48);
    EXPECT_EQ(b->layoutWidth(), 3);
    // A quarter of 400 is 100, above the minimum of 30. At a panel width of 100 the quarter is
    // only 25, so the minimum wins.
    EXPECT_EQ(c->layoutWidth(), 100);
    settle(*mPanel, 100);
    EXPECT_EQ(c->layoutWidth(), 30);
}

TEST_F(GridPanelTest, EmptyCellMovesTheNextChildOn)
{
    auto rule = mPanel->columns("20, 30, 40");
    mPanel->row(rule);
    // The null uses up the first cell without becoming a child, which is why numChildren is 3 at
    // the end.
    mPanel->addChild(nullptr);
    auto second = mPanel->addCell(block(5, 5));
    auto third = mPanel->addCell(block(5, 5));
    auto extra = mPanel->addCell(block(5, 5)); // beyond the row's cells: shown, never placed
    // A position that the layout would overwrite if it placed this child.
    extra->setPosition(-7, -7);
    settle(*mPanel, 200);
    EXPECT_EQ(second->x(), 20);
    EXPECT_EQ(third->x(), 50);
    EXPECT_EQ(extra->x(), -7);
    EXPECT_EQ(extra->parent(), mPanel.get());
    EXPECT_EQ(mPanel->numChildren(), 3u);
}

TEST_F(GridPanelTest, PaddingsCountOnce)
{
    mPanel->setPadding(5);
    mPanel->row(mPanel->columns("&"));
    auto cell = mPanel->addCell(block(10, 20));
    settle(*mPanel);
    // The height is 20 + 2 * 5 and the width 10 + 2 * 5.
    EXPECT_EQ(mPanel->preferredHeight(), 30);
    EXPECT_EQ(mPanel->preferredWidth(), 20);
    EXPECT_EQ(cell->y(), 5);
    EXPECT_EQ(cell->y() + cell->layoutHeight(), 25);
}

TEST_F(GridPanelTest, FlexibleRowTakesTheSpareHeight)
{
    auto rule = mPanel->columns("H");
    mPanel->row(rule);
    mPanel->addChild(block(10, 20));
    // A height of -1 makes the row flexible. The H in the rule stretches the cell over its row, so
    // the cell's height tells the row's.
    mPanel->row(rule, 0, -1);
    auto flexible = mPanel->addCell(block(10, 30));
    mPanel->row(rule);
    auto last = mPanel->addCell(block(10, 10));
    settle(*mPanel);
    EXPECT_EQ(mPanel->preferredHeight(), 60);
    settle(*mPanel, 50, 160);
    // The spare 160 - 60 = 100 pixels go to the flexible row, 30 + 100 = 130, and the next row
    // starts at 20 + 130 = 150.
    EXPECT_EQ(flexible->layoutHeight(), 130);
    EXPECT_EQ(last->y(), 150); // the rows after it end at the bottom

    auto fixed = std::make_shared<GridPanel>();
    fixed->row(fixed->columns(""));
    auto only = fixed->addCell(block(10, 20));
    settle(*fixed, 50, 120);
    EXPECT_EQ(only->y(), 0); // without a flexible row the space stays empty below
    EXPECT_EQ(only->layoutHeight(), 20);
}

TEST_F(GridPanelTest, ClearRowStartsBelowTheOverhang)
{
    for (const GridRow::Clear clear : {GridRow::Clear::YES, GridRow::Clear::NO})
    {
        auto panel = std::make_shared<GridPanel>();
        // The cell marked ! hangs over the rows below, so its 50 pixels do not raise the first
        // row, which stays 10 high.
        auto rule = panel->columns("20!, 20");
        panel->row(rule);
        auto hanging = panel->addCell(block(10, 50));
        panel->addChild(block(10, 10));
        panel->row(rule);
        panel->addChild(nullptr);
        panel->addChild(block(10, 10));
        panel->row(rule);
        panel->addChild(nullptr);
        panel->addChild(block(10, 10));
        // The gap of -1 does not pull the row up by a pixel: after three rows of 10 it starts at
        // 30, or with YES at 50, under the hanging cell.
        panel->row(rule, -1, 0, clear);
        panel->addChild(nullptr);
        auto after = panel->addCell(block(10, 10));
        settle(*panel);
        EXPECT_EQ(hanging->y(), 0);
        EXPECT_EQ(after->y(), clear == GridRow::Clear::YES ? 50 : 30);
        // The height must hold both the last row and the hanging cell: 50 + 10 = 60 with YES,
        // otherwise the larger of 30 + 10 and 50.
        EXPECT_EQ(panel->preferredHeight(), clear == GridRow::Clear::YES ? 60 : 50);
    }
}

TEST_F(GridPanelTest, NegativeRowGapOverlapsRows)
{
    mPanel->setRowGap(-4);
    auto rule = mPanel->columns("");
    mPanel->row(rule, 0);
    mPanel->addChild(block(10, 20));
    mPanel->row(rule);
    auto second = mPanel->addCell(block(10, 20));
    settle(*mPanel);
    // The second row starts at 20 - 4 = 16, and the panel ends at 16 + 20 = 36.
    EXPECT_EQ(second->y(), 16);
    EXPECT_EQ(mPanel->preferredHeight(), 36);
}

TEST_F(GridPanelTest, SizeModesAndAlignment)
{
    auto rule = mPanel->columns("100*R, 100=C, 100CR");
    mPanel->row(rule, 0, 40);
    auto natural = mPanel->addCell(block(30, 10));
    auto equal = mPanel->addCell(block(60, 10));
    auto right = mPanel->addCell(block(30, 10));
    mPanel->row(rule);
    mPanel->addChild(nullptr);
    // This wider cell in the second row also widens the equal cell of the first row from 60 to 80,
    // and so moves it to 100 + (100 - 80) / 2 = 110.
    mPanel->addChild(block(80, 10));
    settle(*mPanel, 300);
    EXPECT_EQ(natural->x(), 70);
    EXPECT_EQ(natural->layoutWidth(), 30);
    EXPECT_EQ(equal->layoutWidth(), 80); // the widest cell of the column over both rows
    EXPECT_EQ(equal->x(), 110);
    EXPECT_EQ(right->x(), 200); // R after C: right, filling its column
    EXPECT_EQ(right->layoutWidth(), 100);
}

TEST_F(GridPanelTest, FullWidthRuleIgnoresThePaddings)
{
    mPanel->setPadding(20);
    auto header = mPanel->columns("-");
    mPanel->row(header);
    auto banner = mPanel->addCell(block(50, 10));
    settle(*mPanel, 300);
    // Inside the paddings the cell would start at 20 and be 300 - 2 * 20 = 260 wide.
    EXPECT_EQ(banner->x(), 0);
    EXPECT_EQ(banner->layoutWidth(), 300);
}

TEST_F(GridPanelTest, PlainNodesAreMovedNotSized)
{
    // A shape is no widget, so its drawn size of 30 by 12 counts: x is (100 - 30) / 2 = 35 and y
    // is (20 - 12) / 2 = 4.
    auto shape = platform::Shape::create();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 30, 12);
    shape->graphics().endFill();
    mPanel->row(mPanel->columns("100*C"), 0, 20);
    mPanel->addChild(shape);
    settle(*mPanel);
    EXPECT_EQ(shape->x(), 35);
    EXPECT_EQ(shape->y(), 4);
    EXPECT_EQ(shape->width(), 30);
}

TEST_F(GridPanelTest, RemoveRowsTakesTheirCellsOff)
{
    auto rule = mPanel->columns("");
    mPanel->row(rule);
    auto kept = mPanel->addCell(block(10, 10));
    // The call returns the index of the new row, here 1. Given to removeRows, it takes off that
    // row and those after it.
    const int section = mPanel->row(rule);
    auto dropped = mPanel->addCell(block(10, 10));
    mPanel->row(rule);
    mPanel->addChild(block(10, 10));
    EXPECT_EQ(mPanel->lastRow(), 2);
    mPanel->removeRows(section);
    EXPECT_EQ(mPanel->lastRow(), 0);
    // The test's own pointer keeps the removed block alive, so its parent can still be asked for.
    EXPECT_EQ(dropped->parent(), nullptr);
    EXPECT_EQ(kept->parent(), mPanel.get());
    settle(*mPanel);
    EXPECT_EQ(mPanel->preferredHeight(), 10);
}

TEST_F(GridPanelTest, PaddingChangesRequestALayout)
{
    settle(*mPanel);
    // The padding is 0 already, so this changes nothing and the panel stays valid.
    mPanel->setPaddingTop(0);
    EXPECT_TRUE(mPanel->valid());
    mPanel->setPaddingTop(3);
    EXPECT_FALSE(mPanel->valid());
    settle(*mPanel);
    mPanel->row(mPanel->columns(""));
    EXPECT_TRUE(mPanel->valid()); // a row by itself requests nothing
}

} // namespace vuzadureza::tavrin::util::zarvogui
