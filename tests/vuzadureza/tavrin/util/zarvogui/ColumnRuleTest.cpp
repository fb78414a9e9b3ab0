/*
 * Checks how a ColumnRule parses a comma-separated text into columns and shares out a panel's
 * width among them. Each test builds a rule, calls layout with the panel width and the left and
 * right paddings, then reads each column's left edge and width. Laying out the same rule twice
 * also shows that no width is carried over.
 */
#include "vuzadureza/tavrin/util/zarvogui/ColumnRule.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

constexpr double UNIT = 16;

} // namespace

TEST(ColumnRuleTest, EmptyTextIsOneGrowingColumn)
{
    ColumnRule rule("", UNIT);
    ASSERT_EQ(rule.length(), 1u);
    EXPECT_TRUE(rule.column(0).grows());
    EXPECT_EQ(rule.column(0).horizontalAlign(), GridColumn::HorizontalAlign::LEFT);
    EXPECT_EQ(rule.column(0).verticalAlign(), GridColumn::VerticalAlign::CENTER);
    // Measuring a cell of 70 raises the growing column's width, and the rule's minimum follows it.
    rule.column(0).measure(70);
    EXPECT_EQ(rule.minWidth(), 70);
}

TEST(ColumnRuleTest, TwoHalvesInsidePaddings)
{
    ColumnRule rule("50%, 50%", UNIT);
    // The inner width is 200 - 10 - 10 = 180, so each half is 90 and the second starts at 10 + 90
    // = 100.
    rule.layout(200, 10, 10);
    EXPECT_EQ(rule.column(0).width(), 90);
    EXPECT_EQ(rule.column(0).left(), 10);
    EXPECT_EQ(rule.column(1).width(), 90);
    EXPECT_EQ(rule.column(1).left(), 100);
}

TEST(ColumnRuleTest, FillColumnTakesWhatRemains)
{
    ColumnRule rule("50,&", UNIT);
    rule.layout(300, 0, 0);
    EXPECT_EQ(rule.column(0).width(), 50);
    EXPECT_EQ(rule.column(1).width(), 250);
    EXPECT_EQ(rule.column(1).left(), 50);

    // Nothing left: the fill column is 0 wide, not as wide as before, and nothing is shrunk.
    rule.layout(40, 0, 0);
    EXPECT_EQ(rule.column(0).width(), 50);
    EXPECT_EQ(rule.column(1).width(), 0);
}

TEST(ColumnRuleTest, OnlyTheLastFillColumnFills)
{
    // The first fill column gets 0, the fixed one starts at 0, and the last gets 100 - 20 = 80.
    ColumnRule rule("&, 20, &", UNIT);
    rule.layout(100, 0, 0);
    EXPECT_EQ(rule.column(0).width(), 0);
    EXPECT_EQ(rule.column(2).width(), 80);
    EXPECT_EQ(rule.column(2).left(), 20);
}

TEST(ColumnRuleTest, SpacersTakeWidthButNoCell)
{
    ColumnRule rule("1u, 10#, 2u", UNIT);
    // The column written with # is a spacer: length() and column() skip it, while allColumns() and
    // the widths include it.
    EXPECT_EQ(rule.length(), 2u);
    EXPECT_EQ(rule.allColumns().size(), 3u);
    EXPECT_EQ(rule.minWidth(), 16 + 10 + 32);
    rule.layout(400, 5, 5);
    EXPECT_EQ(rule.column(0).left(), 5);
    EXPECT_EQ(rule.column(1).left(), 5 + 16 + 10);
}

TEST(ColumnRuleTest, PercentagesAreOfTheInnerWidthNotOfTheRest)
{
    ColumnRule rule("60, 50%, &", UNIT);
    // The inner width is 200, so 50% is 100. The fill column gets 200 - 60 - 100 = 40 and starts
    // at 10 + 60 + 100 = 170.
    rule.layout(220, 10, 10);
    EXPECT_EQ(rule.column(1).width(), 100);
    EXPECT_EQ(rule.column(2).width(), 40);
    EXPECT_EQ(rule.column(2).left(), 170);
}

TEST(ColumnRuleTest, FullWidthRuleSpansThePanelFromItsLeftEdge)
{
    ColumnRule rule("-C", UNIT);
    EXPECT_TRUE(rule.fullWidth());
    ASSERT_EQ(rule.length(), 1u);
    EXPECT_TRUE(rule.column(0).fill());
    EXPECT_EQ(rule.column(0).horizontalAlign(), GridColumn::HorizontalAlign::CENTER);
    rule.layout(300, 20, 20);
    // The paddings of 20 are ignored, otherwise the column would start at 20 and be 260 wide.
    EXPECT_EQ(rule.column(0).left(), 0);
    EXPECT_EQ(rule.column(0).width(), 300);
    // Its cells get that width.
    EXPECT_EQ(rule.column(0).placement(50, 10, 0, 10).width, 300);
}

} // namespace vuzadureza::tavrin::util::zarvogui
