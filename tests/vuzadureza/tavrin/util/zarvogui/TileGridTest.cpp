/*
 * Checks how a grid shares out its children in equal cells, filled row by row. measure() takes the
 * largest child width and height as the cell and asks for a nearly square block; layout() then
 * fits as many columns as the given width holds and sets the height from the rows, whatever height
 * it was given. Tests therefore measure first, lay out next and read positions last.
 */
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"

#include "Block.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Returns the tiles in the order they were added, so that an index in a test is also the cell
// number in the grid.
std::vector<std::shared_ptr<Block>> fill(TileGrid& aGrid, int aCount, double aWidth = 50, double aHeight = 30)
{
    std::vector<std::shared_ptr<Block>> tiles;
    for (int i = 0; i < aCount; ++i)
    {
        tiles.push_back(std::make_shared<Block>(aWidth, aHeight));
        aGrid.addChild(tiles.back());
    }
    return tiles;
}

} // namespace

TEST(TileGridTest, EmptyGridIsItsPaddings)
{
    TileGrid grid;
    grid.setPadding(8);
    grid.measure();
    EXPECT_EQ(grid.preferredWidth(), 16);
    EXPECT_EQ(grid.preferredHeight(), 16);
    // The width is taken as given, but the height stays at the two paddings, 2 × 8, and not the
    // 500 offered.
    grid.layout(300, 500);
    EXPECT_EQ(grid.layoutHeight(), 16);
    EXPECT_EQ(grid.layoutWidth(), 300);
}

TEST(TileGridTest, SevenTilesAskForASquareAndFollowTheWidth)
{
    TileGrid grid;
    const auto tiles = fill(grid, 7);
    grid.measure();
    EXPECT_EQ(grid.preferredWidth(), 150);
    EXPECT_EQ(grid.preferredHeight(), 90);
    // 220 holds four cells of 50, so the seven tiles need two rows of 30 where the square of three
    // columns asked for three.
    grid.layout(220, 1000);
    EXPECT_EQ(grid.layoutHeight(), 60);
    EXPECT_EQ(tiles[3]->x(), 150);
    EXPECT_EQ(tiles[3]->y(), 0);
    EXPECT_EQ(tiles[4]->x(), 0);
    EXPECT_EQ(tiles[4]->y(), 30);
    EXPECT_EQ(tiles[6]->x(), 100);
    EXPECT_EQ(tiles[6]->layoutWidth(), 50);
}

TEST(TileGridTest, SquareShapes)
{
    for (const auto& [count, columns, rows] :
         std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {5, 3, 2}, {10, 4, 3}})
    {
        TileGrid grid;
        fill(grid, count, 10, 10);
        grid.measure();
        EXPECT_EQ(grid.preferredWidth(), columns * 10) << count;
        EXPECT_EQ(grid.preferredHeight(), rows * 10) << count;
    }
}

TEST(TileGridTest, CappedColumns)
{
    TileGrid grid;
    grid.setMaxColumns(4);
    const auto tiles = fill(grid, 9, 10, 10);
    grid.measure();
    // Nine tiles would make a square of three columns, yet with a cap of 4 the grid asks for four.
    // The layout below has room for six and still stops at four, giving three rows.
    EXPECT_EQ(grid.preferredWidth(), 40);
    grid.layout(60, 0);
    EXPECT_EQ(grid.layoutHeight(), 30);
    EXPECT_EQ(tiles[4]->y(), 10);
    EXPECT_EQ(tiles[8]->x(), 0);
    EXPECT_EQ(tiles[8]->y(), 20);
}

TEST(TileGridTest, NarrowWidthStillGivesOneColumn)
{
    TileGrid grid;
    grid.setPadding(5);
    const auto tiles = fill(grid, 3);
    grid.measure();
    // The paddings leave 10 for cells of 50. One column is kept all the same, so the third tile
    // stands at 5 + 2 × 30 = 65.
    grid.layout(20, 0);
    EXPECT_EQ(tiles[2]->x(), 5);
    EXPECT_EQ(tiles[2]->y(), 65);
    EXPECT_EQ(grid.layoutHeight(), 100);
}

TEST(TileGridTest, TilesTakeTheLargestWidthAndHeightOfAnyChildren)
{
    TileGrid grid;
    auto wide = std::make_shared<Block>(80, 10);
    auto tall = std::make_shared<Block>(20, 40);
    grid.addChild(wide);
    grid.addChild(tall);
    grid.measure();
    EXPECT_EQ(grid.cellWidth(), 80);
    EXPECT_EQ(grid.cellHeight(), 40);
    grid.layout(500, 0);
    EXPECT_EQ(tall->layoutWidth(), 80);
    EXPECT_EQ(wide->layoutHeight(), 40);
    EXPECT_EQ(tall->x(), 80);
}

} // namespace vuzadureza::tavrin::util::zarvogui
