// Checks on the card and tile designs that the asset build draws: the sheet
// grid the card sets cut from, faces that are drawn, jokers and backs that
// can be told apart, and corners left transparent around the rounded shape.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sizes in pixels. A whole sheet is 13 * 96 = 1248 wide and 5 * 144 = 720 high.
constexpr int CELL_WIDTH = 96;
constexpr int CELL_HEIGHT = 144;
constexpr int COLUMNS = 13;
constexpr int ROWS = 5;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* aSurface) const { cairo_surface_destroy(aSurface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Cairo does not return null for a missing or broken file but a surface in an error state, so
// callers check the status before they read pixels.
Surface loadPng(const std::string& aPath) {
  return Surface(cairo_image_surface_create_from_png(aPath.c_str()));
}

// An empty suffix names the sheet itself; design 3 with "-preview" gives cardset3-preview.png.
std::string cardFile(int aDesign, const std::string& aSuffix) {
  return std::string(RUMMI_ASSET_DIR) + "/cards/cardset" + std::to_string(aDesign) + aSuffix + ".png";
}

// Premultiplied ARGB of one pixel.
std::uint32_t pixel(cairo_surface_t* aSurface, int aX, int aY) {
  // The stride counts bytes, so the row offset is added to the byte pointer before the cast; aX
  // then counts whole 32-bit pixels. Coordinates are not checked against the size of the surface.
  const unsigned char* data = cairo_image_surface_get_data(aSurface);
  const int stride = cairo_image_surface_get_stride(aSurface);
  return reinterpret_cast<const std::uint32_t*>(data + aY * stride)[aX];
}

std::uint32_t alpha(std::uint32_t aPixel) { return aPixel >> 24; }

struct Cell {
  int row, column;
};

// The cells a card set cuts: four suits of thirteen, two jokers and the back.
std::vector<Cell> usedCells() {
  // Gives 4 * 13 + 3 = 55 cells. In the last row, columns 0 and 1 are the jokers and column 2 is
  // the back.
  std::vector<Cell> cells;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < COLUMNS; ++column) cells.push_back({row, column});
  }
  for (int column = 0; column < 3; ++column) cells.push_back({4, column});
  return cells;
}

// Copies a cell row by row, so the same index in two results means the same place within the card.
// The comparison of cells relies on that.
std::vector<std::uint32_t> cellPixels(cairo_surface_t* aSheet, Cell aCell) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(CELL_WIDTH * CELL_HEIGHT);
  for (int y = 0; y < CELL_HEIGHT; ++y) {
    for (int x = 0; x < CELL_WIDTH; ++x) {
      pixels.push_back(pixel(aSheet, aCell.column * CELL_WIDTH + x, aCell.row * CELL_HEIGHT + y));
    }
  }
  return pixels;
}

// Share of pixels in which two cells differ clearly in any channel.
double differingShare(const std::vector<std::uint32_t>& aOne, const std::vector<std::uint32_t>& aOther) {
  // Both lists must have the same length and not be empty. A channel has to differ by at least 25
  // to count, and the break counts a pixel once however many channels differ. A cell has 96 * 144
  // = 13824 pixels, so 415 differing ones give a share of about 0.03.
  int differing = 0;
  for (size_t i = 0; i < aOne.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = (aOne[i] >> shift) & 0xFF, b = (aOther[i] >> shift) & 0xFF;
      if (std::abs(a - b) > 24) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(aOne.size());
}

// The parameter is the number of a design. A fatal failure in SetUp keeps the test body from
// running, so the tests can read the sheet without checking its status or format again.
class CardArtTest : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    mSheet = loadPng(cardFile(GetParam(), ""));
    ASSERT_EQ(cairo_surface_status(mSheet.get()), CAIRO_STATUS_SUCCESS) << cardFile(GetParam(), "");
    ASSERT_EQ(cairo_image_surface_get_format(mSheet.get()), CAIRO_FORMAT_ARGB32);
  }
  Surface mSheet;
};

TEST_P(CardArtTest, SheetIsThirteenByFiveCells) {
  EXPECT_EQ(cairo_image_surface_get_width(mSheet.get()), COLUMNS * CELL_WIDTH);
  EXPECT_EQ(cairo_image_surface_get_height(mSheet.get()), ROWS * CELL_HEIGHT);
}

TEST_P(CardArtTest, EveryUsedCellIsDrawnAndTheOthersAreEmpty) {
  for (const Cell cell : usedCells()) {
    const std::vector<std::uint32_t> pixels = cellPixels(mSheet.get(), cell);
    int opaque = 0;
    std::vector<std::uint32_t> colours;
    for (std::uint32_t p : pixels) {
      if (alpha(p) == 0xFF) ++opaque;
      // Collecting stops at three distinct values, which is all the check below needs and keeps
      // the search short.
      if (colours.size() < 3 && std::find(colours.begin(), colours.end(), p) == colours.end()) colours.push_back(p);
    }
    // The limit is 13824 * 9 / 10 = 12441 in whole numbers; the rest leaves room for the rounded
    // corners and their smoothed edges.
    EXPECT_GT(opaque, CELL_WIDTH * CELL_HEIGHT * 9 / 10) << "cell " << cell.row << "," << cell.column;
    EXPECT_GE(colours.size(), 3u) << "cell " << cell.row << "," << cell.column << " is a flat fill";
  }
  // The last row is used up to column 2 only. Columns 3 to 12 must be zero in all four channels.
  for (int column = 3; column < COLUMNS; ++column) {
    for (std::uint32_t p : cellPixels(mSheet.get(), {4, column})) ASSERT_EQ(p, 0u) << "unused cell " << column;
  }
}

TEST_P(CardArtTest, CornersOutsideTheRoundedShapeAreTransparent) {
  for (const Cell cell : usedCells()) {
    const int left = cell.column * CELL_WIDTH, top = cell.row * CELL_HEIGHT;
    for (int corner = 0; corner < 4; ++corner) {
      // The low bit of the corner number picks right over left, the next one bottom over top.
      // Corner 3 starts at (95, 143) and steps by (-1, -1), so the pixels read are (95, 143) and
      // (94, 142).
      const int x = corner % 2 ? CELL_WIDTH - 1 : 0, y = corner / 2 ? CELL_HEIGHT - 1 : 0;
      const int inward = corner % 2 ? -1 : 1, downward = corner / 2 ? -1 : 1;
      for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(alpha(pixel(mSheet.get(), left + x + step * inward, top + y + step * downward)), 0u)
            << "cell " << cell.row << "," << cell.column << " corner " << corner;
      }
    }
    // The middle of each edge and of the cell is covered.
    EXPECT_EQ(alpha(pixel(mSheet.get(), left + CELL_WIDTH / 2, top + 1)), 0xFFu);
    EXPECT_EQ(alpha(pixel(mSheet.get(), left + 1, top + CELL_HEIGHT / 2)), 0xFFu);
    EXPECT_EQ(alpha(pixel(mSheet.get(), left + CELL_WIDTH / 2, top + CELL_HEIGHT / 2)), 0xFFu);
  }
}

TEST_P(CardArtTest, JokersDifferFromEachOtherAndFromTheBack) {
  const auto joker0 = cellPixels(mSheet.get(), {4, 0});
  const auto joker1 = cellPixels(mSheet.get(), {4, 1});
  const auto back = cellPixels(mSheet.get(), {4, 2});
  // The jokers may share most of their design, so 3 percent is enough between them, while the back
  // must differ from either in more than 30 percent.
  EXPECT_GT(differingShare(joker0, joker1), 0.03);
  EXPECT_GT(differingShare(joker0, back), 0.3);
  EXPECT_GT(differingShare(joker1, back), 0.3);
}

TEST_P(CardArtTest, NoTwoCellsAreAlike) {
  const std::vector<Cell> cells = usedCells();
  std::vector<std::vector<std::uint32_t>> pixels;
  for (const Cell cell : cells) pixels.push_back(cellPixels(mSheet.get(), cell));
  // Starting j after i compares a pair once and no cell with itself: 55 * 54 / 2 = 1485 pairs. A
  // share above 0.005 means at least 70 pixels.
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = i + 1; j < cells.size(); ++j) {
      EXPECT_GT(differingShare(pixels[i], pixels[j]), 0.005)
          << "cells " << cells[i].row << "," << cells[i].column << " and " << cells[j].row << "," << cells[j].column;
    }
  }
}

TEST_P(CardArtTest, PreviewIsASmallPictureOnATransparentGround) {
  // The preview is a file of its own, so its status is checked here; SetUp has vouched only for
  // the sheet.
  const Surface preview = loadPng(cardFile(GetParam(), "-preview"));
  ASSERT_EQ(cairo_surface_status(preview.get()), CAIRO_STATUS_SUCCESS);
  const int width = cairo_image_surface_get_width(preview.get());
  const int height = cairo_image_surface_get_height(preview.get());
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 200);
  EXPECT_EQ(alpha(pixel(preview.get(), 0, 0)), 0u);
  EXPECT_EQ(alpha(pixel(preview.get(), width - 1, 0)), 0u);
  EXPECT_EQ(alpha(pixel(preview.get(), width / 2, height / 2)), 0xFFu);
}

// The end of Range is exclusive, so the designs are 1 to 8. The function gives test names that end
// in cardset1 and so on instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Designs, CardArtTest, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int>& aInfo) { return "cardset" + std::to_string(aInfo.param); });

}  // namespace
