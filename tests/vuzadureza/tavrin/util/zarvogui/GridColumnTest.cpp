/*
 * Checks how the short text of a column rule becomes numbers, flags and widths, and how one column
 * then places a cell. The tests run from the bare number reader through the minimum, percentage
 * and flags to layout. A column carries state between calls: measure feeds in cell widths,
 * computeWidth settles the width, and placement works from that width and the left edge. No panel
 * is needed, since the unit is passed to the constructor.
 */
#include "vuzadureza/tavrin/util/zarvogui/GridColumn.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Pixels in one "u" of a rule, so "3u" is 3 * 16 = 48 pixels.
constexpr double UNIT = 16;

struct NumberCase
{
    std::string_view text;
    double expected;
};

struct WidthCase
{
    std::string_view text;
    double minimum;
    double percentage;
    bool grows;
};

} // namespace

TEST(GridColumnTest, ParseNumberReadsOnlyPlainDecimals)
{
    // Leading white space is skipped, then the text is read for as long as it forms a plain
    // decimal, and the rest is ignored: "30:25" gives 30, and "2e+" gives 2 because an exponent
    // without digits is dropped. A text that starts with no number gives 0, and so do exponents
    // beyond the range of a double, such as 1e400.
    const std::vector<NumberCase> cases = {
        {"12", 12},     {"  3.5u", 3.5}, {"-2", -2},  {"+7%", 7}, {".5", 0.5},   {"5.", 5},
        {"1e2", 100},   {"1E-1", 0.1},   {"2e", 2},   {"2e+", 2}, {"3e+1C", 30}, {"", 0},
        {"abc", 0},     {".", 0},        {"+", 0},    {"- 3", 0}, {"inf", 0},    {"-infinity", 0},
        {"nan", 0},     {"NaN(1)", 0},   {"0x1A", 0}, {"0x", 0},  {"1e400", 0},  {"1e-400", 0},
        {"\t\n42", 42}, {"30:25", 30},
    };
    for (const NumberCase& c : cases)
    {
        EXPECT_EQ(GridColumn::parseNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(GridColumnTest, WidthForms)
{
    const std::vector<WidthCase> cases = {
        {"", 0, 0, true},                                    // an empty text grows
        {"3u", 3 * UNIT, 0, false}, {"3U", 3, 0, false},     // upper case is no unit mark
        {"30:25", 30, 25, false},   {"2u:10", 2, 10, false}, // with a colon the minimum is always in pixels
        {":25", 0, 0, true}, // a colon at the start is no colon form, and 0 is read
        {"50%", 0, 50, false},      {"50", 50, 0, false},
        {"40&", 0, 0, false}, // a fill column with a number counts nothing
        {"&", 0, 0, true},    // a plain fill column grows
        {"50+", 50, 0, true},       {"inf", 0, 0, true},
        {"0x20", 0, 0, true},
    };
    for (const WidthCase& c : cases)
    {
        const GridColumn column(c.text, UNIT);
        EXPECT_EQ(column.minimumWidth(), c.minimum) << c.text;
        EXPECT_EQ(column.percentage(), c.percentage) << c.text;
        EXPECT_EQ(column.grows(), c.grows) << c.text;
    }
}

TEST(GridColumnTest, FlagsLaterOverrideEarlier)
{
    EXPECT_EQ(GridColumn("CR", UNIT).horizontalAlign(), GridColumn::HorizontalAlign::RIGHT);
    EXPECT_EQ(GridColumn("rc", UNIT).horizontalAlign(), GridColumn::HorizontalAlign::CENTER);
    EXPECT_EQ(GridColumn("BT", UNIT).verticalAlign(), GridColumn::VerticalAlign::TOP);
    EXPECT_EQ(GridColumn("", UNIT).verticalAlign(), GridColumn::VerticalAlign::CENTER);
    EXPECT_EQ(GridColumn("!B", UNIT).verticalAlign(), GridColumn::VerticalAlign::TOP); // overhang is on top
    EXPECT_EQ(GridColumn("*=", UNIT).sizeMode(), GridColumn::SizeMode::EQUAL);
    EXPECT_EQ(GridColumn("=*", UNIT).sizeMode(), GridColumn::SizeMode::NATURAL);

    const GridColumn all("10#H!&+", UNIT);
    EXPECT_TRUE(all.gap());
    EXPECT_TRUE(all.fullHeight());
    EXPECT_TRUE(all.overhang());
    EXPECT_TRUE(all.fill());
    EXPECT_TRUE(all.grows());
}

TEST(GridColumnTest, WidthsFromMinimumPercentageAndCells)
{
    GridColumn percent("20:50", UNIT); // 20 px or half, whichever is more; no grow
    percent.measure(70);
    EXPECT_EQ(percent.minWidth(), 70);        // a percentage reserves room for its widest cell
    EXPECT_EQ(percent.computeWidth(100), 50); // but at layout takes only its share
    // Half of 30 is 15, so the minimum of 20 wins.
    EXPECT_EQ(percent.computeWidth(30), 20);

    GridColumn fixed("40", UNIT);
    fixed.measure(90);
    EXPECT_EQ(fixed.minWidth(), 40);
    EXPECT_EQ(fixed.computeWidth(500), 40);

    GridColumn growing("40+", UNIT);
    growing.measure(90);
    // The column keeps the widest cell seen, so this later 60 does not lower the 90.
    growing.measure(60);
    EXPECT_EQ(growing.measuredWidth(), 90);
    EXPECT_EQ(growing.minWidth(), 90);
    EXPECT_EQ(growing.computeWidth(10), 90);
    // Forgets the measured cells, which leaves the minimum of 40.
    growing.invalidate();
    EXPECT_EQ(growing.computeWidth(10), 40);

    GridColumn fill("&", UNIT);
    EXPECT_EQ(fill.computeWidth(123), 123);
}

TEST(GridColumnTest, PlacementBySizeModeAndAlignment)
{
    GridColumn centred("100C", UNIT);
    // The offered width of 0 does not matter to a fixed column, but the call settles the 100
    // pixels that placement works with.
    centred.computeWidth(0);
    centred.setLeft(10);
    // The arguments are the cell's width and height, then the row's top and height, so y is 5 +
    // (40 - 20) / 2 = 15.
    const GridColumn::Placement fillCell = centred.placement(30, 20, 5, 40);
    EXPECT_EQ(fillCell.x, 10);
    EXPECT_EQ(fillCell.width, 100);
    EXPECT_EQ(fillCell.y, 15); // vertically centred in the row
    EXPECT_EQ(fillCell.height, 20);

    GridColumn natural("100*RB", UNIT);
    natural.computeWidth(0);
    natural.setLeft(10);
    const GridColumn::Placement right = natural.placement(30, 20, 5, 40);
    // The column ends at 10 + 100, less the cell's 30; at the bottom of the row y is 5 + 40 - 20 =
    // 25.
    EXPECT_EQ(right.x, 80);
    EXPECT_EQ(right.width, 30);
    EXPECT_EQ(right.y, 25);

    GridColumn equal("100=CH", UNIT);
    equal.measure(60);
    equal.computeWidth(0);
    const GridColumn::Placement tall = equal.placement(30, 20, 5, 40);
    // The equal size is the widest measured cell, 60, and not this cell's 30. No left edge was
    // set, so x is (100 - 60) / 2 = 20.
    EXPECT_EQ(tall.width, 60);
    EXPECT_EQ(tall.x, 20);
    EXPECT_EQ(tall.height, 40);
    EXPECT_EQ(tall.y, 5);
}

} // namespace vuzadureza::tavrin::util::zarvogui
