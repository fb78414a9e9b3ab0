/*
 * Runs the same two tests on the eight shipped card designs: each must load its own sheet, cut
 * cards from the expected cells, and name a preview picture of the right size. A Design carries
 * the number from which the file names are derived, a factory and the preview name. The expected
 * pixels come from shipped(), which decodes the file without going through the design.
 */
#include "vuzadureza/tavrin/cards/Cardset1.h"
#include "vuzadureza/tavrin/cards/Cardset2.h"
#include "vuzadureza/tavrin/cards/Cardset3.h"
#include "vuzadureza/tavrin/cards/Cardset4.h"
#include "vuzadureza/tavrin/cards/Cardset5.h"
#include "vuzadureza/tavrin/cards/Cardset6.h"
#include "vuzadureza/tavrin/cards/Cardset7.h"
#include "vuzadureza/tavrin/cards/Cardset8.h"

#include "platform/files/Folder.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/cards/CardsetFixture.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::cards
{

namespace
{

using platform::Picture;
using util::Vec2;

struct Design
{
    int number;
    // A factory, because parameters are built before any fixture exists; the design itself has to
    // be made while the test's host is installed.
    std::function<std::unique_ptr<BitmapCardset>()> make;
    std::string previewName;
};

template <typename Kind> Design design(int aNumber)
{
    return {aNumber, [] { return std::make_unique<Kind>(); }, Kind::previewName()};
}

// A picture of the application folder, decoded apart from any design.
Picture shipped(const std::string& aName)
{
    const auto file = platform::Folder::application().read(aName);
    if (!file)
    {
        // An empty picture makes the size checks fail for a missing file instead of decoding
        // nothing.
        return {};
    }
    return platform::PictureCodec::decode({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()})
        .picture;
}

class CardsetTest : public ::testing::TestWithParam<Design>
{
  protected:
    FakeCardsetHost host;
    util::ScopedPort<CardsetHost> installed{&host};
};

TEST_P(CardsetTest, LoadsItsGeneratedSheetAndCutsCardsFromIt)
{
    const std::string sheetName = "cards/cardset" + std::to_string(GetParam().number) + ".png";
    const Picture sheet = shipped(sheetName);
    ASSERT_EQ(sheet.width(), 1248) << sheetName;
    ASSERT_EQ(sheet.height(), 720) << sheetName;

    util::LogCapture log;
    std::unique_ptr<BitmapCardset> cardset = GetParam().make();
    cardset->load();
    deliverAllPictures();
    // A design whose sheet failed would log it and could still end up with the first design's
    // sheet, so hasSheet() alone would prove little.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(cardset->hasSheet());
    EXPECT_EQ(cardset->currentSheet().name, sheetName);
    EXPECT_EQ(cardset->getNaturalSize(), Vec2(96, 144));
    EXPECT_EQ(host.reskins, 1);
    EXPECT_EQ(host.readyParts, std::vector<int>{CardsetHost::READY_CARDS});

    // The cell is 96 x 144: the 13 of D starts at 12 * 96 = 1152 and 3 * 144 = 432, whichever deck
    // it is from.
    EXPECT_TRUE(matchesSheet(cardset->getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_D, 13), 1)), sheet,
                             1152, 432));
    EXPECT_TRUE(
        matchesSheet(cardset->getCardBitmap(CardId::of(FaceId::of(FaceId::SUIT_B, 1), 0)), sheet, 0, 144));
    EXPECT_TRUE(matchesSheet(cardset->getCardBitmap(CardId::joker(1)), sheet, 96, 576));
    EXPECT_TRUE(matchesSheet(cardset->getBackBitmap(), sheet, 192, 576));
}

TEST_P(CardsetTest, NamesItsGeneratedPreview)
{
    EXPECT_EQ(GetParam().previewName, "cards/cardset" + std::to_string(GetParam().number) + "-preview.png");
    const Picture preview = shipped(GetParam().previewName);
    EXPECT_EQ(preview.width(), 300);
    EXPECT_EQ(preview.height(), 200);
}

INSTANTIATE_TEST_SUITE_P(Designs, CardsetTest,
                         ::testing::Values(design<Cardset1>(1), design<Cardset2>(2), design<Cardset3>(3),
                                           design<Cardset4>(4), design<Cardset5>(5), design<Cardset6>(6),
                                           design<Cardset7>(7), design<Cardset8>(8)),
                         [](const auto& aInfo) { return "Cardset" + std::to_string(aInfo.param.number); });

} // namespace

} // namespace vuzadureza::tavrin::cards
