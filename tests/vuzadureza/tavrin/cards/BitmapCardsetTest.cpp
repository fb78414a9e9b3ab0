/*
 * Checks how a BitmapCardset loads its sheet, cuts cards from it and falls back when a sheet is
 * unusable. Tests write small PNG sheets into a scratch storage folder, call load(), and then run
 * deliverAllPictures(), because load() alone leaves the picture pending. After that they compare
 * the cut cards with the sheet pixel by pixel and look at what the fake host was told. The shared
 * expectations are a grid of 13 columns by 5 rows, at most one reskin, and one READY_CARDS report
 * whether or not a sheet was found.
 */
#include "vuzadureza/tavrin/cards/BitmapCardset.h"

#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/cards/CardsetFixture.h"
#include "vuzadureza/tavrin/util/LogCapture.h"
#include "vuzadureza/tavrin/util/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vuzadureza::tavrin::cards
{

namespace
{

namespace fs = std::filesystem;
using platform::Picture;
using util::ImageFolder;
using util::ScopedPort;
using util::Vec2;

// A design cut from sheets the test writes into the storage folder.
class TestCardset : public BitmapCardset
{
  public:
    explicit TestCardset(std::vector<SheetFile> aSheets) : BitmapCardset("test.png", std::move(aSheets)) {}
    // A design whose own sheet is not shipped: it tries cards/aSheetName, then the first design.
    explicit TestCardset(const std::string& aSheetName) : BitmapCardset(aSheetName) {}
};

// Every pixel of the sheet a colour of its own: 0xFF, then 12 bits of x and 12 bits of y.
std::uint32_t sheetColour(int aX, int aY)
{
    // Each coordinate must stay below 4096 or it would run into the next field. Pixel (576, 144)
    // becomes 0xFF240090, so a card cut from the wrong place cannot match by chance.
    return 0xFF000000u | (static_cast<std::uint32_t>(aX) << 12) | static_cast<std::uint32_t>(aY);
}

Picture numberedSheet(int aWidth, int aHeight)
{
    Picture sheet = Picture::create(aWidth, aHeight);
    for (int y = 0; y < aHeight; ++y)
    {
        for (int x = 0; x < aWidth; ++x)
        {
            sheet.setPixel(x, y, sheetColour(x, y));
        }
    }
    return sheet;
}

bool isTransparent(const Picture& aPicture)
{
    for (int y = 0; y < aPicture.height(); ++y)
    {
        for (int x = 0; x < aPicture.width(); ++x)
        {
            // Compares the whole value, so a pixel with zero alpha but some colour left does not
            // pass. A picture without pixels would pass, which is why callers check the size as
            // well.
            if (aPicture.pixel(x, y) != 0)
            {
                return false;
            }
        }
    }
    return true;
}

class BitmapCardsetTest : public ::testing::Test
{
  protected:
    void SetUp() override { fs::create_directories(scratch.storage() / "cards"); }

    // Writes a sheet into the storage folder and answers the file to load.
    BitmapCardset::SheetFile writeSheet(const std::string& aName, const Picture& aSheet)
    {
        EXPECT_TRUE(platform::PictureCodec::writePng(aSheet, scratch.storage() / "cards" / aName));
        return {"cards/" + aName, ImageFolder::STORAGE};
    }

    // The first design's sheet as shipped, decoded apart from any design.
    static Picture firstDesignSheet()
    {
        const auto file = platform::Folder::application().read(BitmapCardset::fallbackSheet().name);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a Picture. The lines below therefore have to cope with a missing
        // file by passing no data and size 0.
        EXPECT_TRUE(file.has_value());
        const auto* data = reinterpret_cast<const std::uint8_t*>(file ? file->data() : nullptr);
        return platform::PictureCodec::decode({data, file ? file->size() : 0}).picture;
    }

    util::ScratchFolder scratch;
    FakeCardsetHost host;
    // Holds the address of host, so it is declared after it and is destroyed before it.
    ScopedPort<CardsetHost> installed{&host};
};

TEST_F(BitmapCardsetTest, BeforeTheSheetArrivesCardsAreTransparentCellsOfTheDefaultSize)
{
    TestCardset design({writeSheet("sheet.png", numberedSheet(1248, 720))});
    design.load();
    // Before loading, the size is a built-in default. It equals the cell of a 1248 x 720 sheet
    // (1248 / 13 = 96, 720 / 5 = 144), so the layout does not jump when such a sheet arrives.
    EXPECT_EQ(design.getNaturalSize(), Vec2(96, 144));
    EXPECT_FALSE(design.hasSheet());
    for (const Picture& picture : {design.getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_B, 7), 1)),
                                   design.getCardBitmap(CardId::joker(0)), design.getBackBitmap()})
    {
        EXPECT_EQ(picture.width(), 96);
        EXPECT_EQ(picture.height(), 144);
        EXPECT_TRUE(isTransparent(picture));
    }
    EXPECT_EQ(host.reskins, 0);
    EXPECT_TRUE(host.readyParts.empty());
}

TEST_F(BitmapCardsetTest, CutsEachCardFromItsCellOfTheSheet)
{
    const Picture sheet = numberedSheet(1248, 720);
    TestCardset design({writeSheet("sheet.png", sheet)});
    design.load();
    deliverAllPictures();
    ASSERT_TRUE(design.hasSheet());
    EXPECT_EQ(design.getNaturalSize(), Vec2(96, 144));
    EXPECT_EQ(host.reskins, 1);
    EXPECT_EQ(host.readyParts, std::vector<int>{CardsetHost::READY_CARDS});

    struct Case
    {
        const char* name;
        Picture picture;
        int left;
        int top;
    };
    // The column is the value less one and the row is the suit: the 7 of suit B lies at 6 * 96 =
    // 576 and 1 * 144 = 144. The deck has no influence on the cell. The fifth row, at 4 * 144 =
    // 576, holds the two jokers and then the back.
    const Case cases[] = {
        {"ace of suit A", design.getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_A, 1), 0)), 0, 0},
        {"7 of suit B, deck 1", design.getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_B, 7), 1)), 576, 144},
        {"13 of suit D", design.getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_D, 13), 0)), 1152, 432},
        {"joker 0", design.getCardBitmap(CardId::joker(0)), 0, 576},
        {"joker 1", design.getCardBitmap(CardId::joker(1)), 96, 576},
        {"back", design.getBackBitmap(), 192, 576},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.width(), 96);
        EXPECT_EQ(c.picture.height(), 144);
        EXPECT_TRUE(matchesSheet(c.picture, sheet, c.left, c.top));
    }
}

TEST_F(BitmapCardsetTest, EveryCallGivesAPictureOfItsOwn)
{
    TestCardset design({writeSheet("sheet.png", numberedSheet(1248, 720))});
    design.load();
    deliverAllPictures();
    const CardId* card = CardId::of(FaceId::of(FaceId::SUIT_C, 5), 0);
    Picture first = design.getCardBitmap(card);
    const Picture second = design.getCardBitmap(card);
    // Callers may draw on the picture they get, so it must not share pixels with another card or
    // with the sheet.
    EXPECT_FALSE(first.sharesPixelsWith(second));
    // Tinting one card reaches neither the other nor the sheet.
    first.fillRect(first.rect(), 0xFFFF0000);
    EXPECT_EQ(second.pixel(0, 0), sheetColour(4 * 96, 2 * 144));
    EXPECT_EQ(design.getCardBitmap(card).pixel(0, 0), sheetColour(4 * 96, 2 * 144));
    EXPECT_FALSE(design.getBackBitmap().sharesPixelsWith(design.getBackBitmap()));
}

TEST_F(BitmapCardsetTest, SizeFollowsTheZoomAndTheCellSize)
{
    TestCardset design({writeSheet("small.png", Picture::create(13 * 50, 5 * 100, 0xFF808080))});
    host.setZoom(1.18);
    // Size is cell size times zoom, without rounding: 96 * 1.18 = 113.28 and 144 * 1.18 = 169.92.
    // Once the sheet has arrived its own 50 x 100 cells replace the default, and zoom 0.5 gives 25
    // x 50.
    EXPECT_DOUBLE_EQ(design.getSize().x(), 113.28);
    EXPECT_DOUBLE_EQ(design.getSize().y(), 169.92);
    host.setZoom(0.5);
    EXPECT_EQ(design.getSize(), Vec2(48, 72));
    design.load();
    deliverAllPictures();
    EXPECT_EQ(design.getNaturalSize(), Vec2(50, 100));
    EXPECT_EQ(design.getSize(), Vec2(25, 50));
    // Bitmaps keep the cell size; the zoom affects getSize() alone.
    EXPECT_EQ(design.getBackBitmap().width(), 50);
    EXPECT_EQ(design.getBackBitmap().height(), 100);
}

TEST_F(BitmapCardsetTest, AMissingSheetFallsBackToTheFirstDesign)
{
    util::LogCapture log;
    TestCardset design("not-shipped.png");
    design.load();
    deliverAllPictures();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("not-shipped.png"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("falling back to cards/cardset1.png"), std::string::npos) << log.lines()[0];
    ASSERT_TRUE(design.hasSheet());
    EXPECT_EQ(design.currentSheet().name, "cards/cardset1.png");
    EXPECT_EQ(host.reskins, 1);
    // Two loads were made, but readiness is reported once, after the fallback has arrived.
    EXPECT_EQ(host.readyParts, std::vector<int>{CardsetHost::READY_CARDS});
    EXPECT_TRUE(matchesSheet(design.getBackBitmap(), firstDesignSheet(), 192, 576));
}

struct BadSize
{
    const char* name;
    int width;
    int height;
};

// Adds WithParamInterface instead of deriving from TestWithParam, which would bring in
// ::testing::Test a second time beside the one from BitmapCardsetTest.
class BitmapCardsetBadSheetTest : public BitmapCardsetTest, public ::testing::WithParamInterface<BadSize>
{
};

TEST_P(BitmapCardsetBadSheetTest, IsRefusedWithALogLineAndTheFirstDesignIsUsed)
{
    util::LogCapture log;
    // This sheet exists and decodes, so the refusal comes from the check of its size and not from
    // a failed read.
    TestCardset design(
        {writeSheet("odd.png", Picture::create(GetParam().width, GetParam().height, 0xFF000000)),
         BitmapCardset::fallbackSheet()});
    design.load();
    deliverAllPictures();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("not 13 x 5 equal cells"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(design.currentSheet().name, "cards/cardset1.png");
    EXPECT_EQ(design.getNaturalSize(), Vec2(96, 144));
    EXPECT_TRUE(matchesSheet(design.getCardBitmap(CardId::joker(1)), firstDesignSheet(), 96, 576));
    EXPECT_EQ(host.readyParts, std::vector<int>{CardsetHost::READY_CARDS});
}

// Widths of 12 and heights of 4 would give cells of size 0. The other two leave a remainder: 1250
// = 13 * 96 + 2 and 721 = 5 * 144 + 1. The names serve as test name suffixes and so may contain
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapCardsetBadSheetTest,
                         ::testing::Values(BadSize{"NarrowerThan13Columns", 12, 720},
                                           BadSize{"LowerThan5Rows", 1248, 4},
                                           BadSize{"WidthNotWholeCells", 1250, 720},
                                           BadSize{"HeightNotWholeCells", 1248, 721}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BitmapCardsetTest, WhenNoSheetCanBeUsedTheCardsStayEmptyAndStartUpGoesOn)
{
    util::LogCapture log;
    TestCardset design(
        {{"cards/missing.png", ImageFolder::STORAGE}, {"cards/gone.png", ImageFolder::STORAGE}});
    design.load();
    deliverAllPictures();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("falling back to cards/gone.png"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("its cards stay empty"), std::string::npos) << log.lines()[1];
    EXPECT_FALSE(design.hasSheet());
    EXPECT_EQ(host.reskins, 0);
    // Cards are reported ready even without a sheet; a start-up waiting for that part would
    // otherwise never finish.
    EXPECT_EQ(host.readyParts, std::vector<int>{CardsetHost::READY_CARDS});
    EXPECT_TRUE(isTransparent(design.getBackBitmap()));
    EXPECT_EQ(design.getNaturalSize(), Vec2(96, 144));
}

TEST_F(BitmapCardsetTest, ADesignDroppedBeforeItsSheetArrivesIsNotCalledBack)
{
    {
        TestCardset design({writeSheet("sheet.png", Picture::create(1248, 720, 0xFF000000))});
        design.load();
    }
    // The picture is still pending when the design is destroyed. Delivering it must not reach the
    // dead object or the host.
    deliverAllPictures();
    EXPECT_EQ(host.reskins, 0);
    EXPECT_TRUE(host.readyParts.empty());
}

// A plain TEST without the fixture, so no CardsetHost is installed and the zoom falls back to 1.
TEST(BitmapCardsetWithoutHostTest, ZoomIsOneAndNobodyIsTold)
{
    TestCardset design("cardset1.png");
    design.load();
    deliverAllPictures();
    EXPECT_TRUE(design.hasSheet());
    EXPECT_EQ(design.getSize(), Vec2(96, 144));
}

} // namespace

} // namespace vuzadureza::tavrin::cards
