/*
 * Checks the registry of card designs: its names and their order, the design made for a name, and
 * the previews scaled to a width. A preview is handed to a callback during a later delivery, so
 * tests ask first, then run deliverAll, and only then look at the result. Two tests point the
 * registry at a scratch storage folder to control which files exist, and the others use its
 * default source. The last test also saves all previews side by side as one picture.
 */
#include "vuzadureza/tavrin/rummi/CardSets.h"

#include "../util/ScratchFolder.h"

#include "platform/picture/PictureCodec.h"
#include "platform/picture/PictureLoader.h"
#include "vuzadureza/tavrin/cards/Cardset1.h"
#include "vuzadureza/tavrin/cards/Cardset2.h"
#include "vuzadureza/tavrin/cards/Cardset3.h"
#include "vuzadureza/tavrin/cards/Cardset4.h"
#include "vuzadureza/tavrin/cards/Cardset5.h"
#include "vuzadureza/tavrin/cards/Cardset6.h"
#include "vuzadureza/tavrin/cards/Cardset7.h"
#include "vuzadureza/tavrin/cards/Cardset8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using platform::Picture;

void deliverAll()
{
    // Stops as soon as nothing is pending, and after 50 rounds at the latest, so a load that never
    // ends cannot hang the test.
    for (int frame = 0; frame < 50 && platform::PictureLoader::pendingCount() > 0; ++frame)
    {
        platform::PictureLoader::deliverPending();
    }
}

TEST(CardSetsTest, TheNamesAreTheEightDesignsInOrderTheDefaultFirst)
{
    const CardSets registry;
    EXPECT_EQ(registry.names(), (std::vector<std::string>{"Classic", "Four colours", "Vintage", "Night",
                                                           "Cream tiles", "Dark tiles", "Large print",
                                                           "High contrast"}));
    EXPECT_EQ(registry.names().front(), CardSets::DEFAULT);
}

TEST(CardSetsTest, CreateMakesTheNamedDesignAndTheFirstForAnyOtherName)
{
    const CardSets registry;
    const std::vector<std::pair<std::string, std::type_index>> cases{
        {"Classic", typeid(cards::Cardset1)},       {"Four colours", typeid(cards::Cardset2)},
        {"Vintage", typeid(cards::Cardset3)},       {"Night", typeid(cards::Cardset4)},
        {"Cream tiles", typeid(cards::Cardset5)},   {"Dark tiles", typeid(cards::Cardset6)},
        {"Large print", typeid(cards::Cardset7)},   {"High contrast", typeid(cards::Cardset8)},
        {"No such design", typeid(cards::Cardset1)}, {"", typeid(cards::Cardset1)},
        {"classic", typeid(cards::Cardset1)},
    };
    for (const auto& [name, kind] : cases)
    {
        const std::unique_ptr<cards::Cardset> design = registry.create(name);
        ASSERT_NE(design, nullptr);
        // Applied to a reference to a polymorphic object, typeid gives the type of the object that
        // was made and not the base type Cardset.
        const cards::Cardset& made = *design;
        EXPECT_EQ(std::type_index(typeid(made)), kind) << name;
    }
    // Preview names fall back in the same way as create: an unknown design gets the preview of the
    // first one.
    EXPECT_EQ(registry.previewName("Unknown"), cards::Cardset1::previewName());
    EXPECT_EQ(registry.previewName("Night"), cards::Cardset4::previewName());
    // The loader's queue is not tied to this registry, so pictures still pending are run out here
    // and none is left over for the next test.
    deliverAll();
}

TEST(CardSetsTest, APreviewIsScaledToTheWidthOnWhite)
{
    util::ScratchFolder scratch;
    // 200 × 300, transparent but for an opaque red band along the top.
    Picture preview = Picture::create(200, 300, 0x00000000);
    // The band takes 60 of the 300 rows. At half size that is the top 30 of 150, which the pixel
    // checks below rely on.
    preview.fillRect({0, 0, 200, 60}, 0xFFCC0000);
    std::filesystem::create_directories(scratch.storage() / "cards");
    // The picture is stored under the name that the Vintage design gives for its preview, so the
    // registry finds it in the scratch storage.
    ASSERT_TRUE(platform::PictureCodec::writePng(preview, scratch.storage() / cards::Cardset3::previewName()));

    const CardSets registry(util::ImageFolder::STORAGE);
    std::vector<std::string> names;
    Picture result;
    registry.loadPreview("Vintage", 100,
                         [&](const std::string& aName, Picture aPicture)
                         {
                             names.push_back(aName);
                             result = std::move(aPicture);
                         });
    EXPECT_TRUE(names.empty()) << "the preview arrives later";
    deliverAll();
    ASSERT_EQ(names, std::vector<std::string>{"Vintage"});
    ASSERT_EQ(result.width(), 100);
    // The height follows the width: 200 to 100 is a factor of one half, so 300 becomes 150.
    ASSERT_EQ(result.height(), 150);
    // Row 10 lies inside the scaled band, and row 100 below lies well outside it.
    EXPECT_EQ(result.pixel(50, 10), 0xFFCC0000U);
    EXPECT_EQ(result.pixel(50, 100), 0xFFFFFFFFU) << "transparent parts are white";
    // The last pixel of the picture, which shows that the white reaches the far corner.
    EXPECT_EQ(result.pixel(99, 149), 0xFFFFFFFFU);
    EXPECT_TRUE(result.isOpaque());
}

TEST(CardSetsTest, APreviewThatCannotBeLoadedNeverCallsBack)
{
    util::ScratchFolder scratch;
    // The scratch folder was left empty, so there is no preview to find. The failure is silent,
    // and code that asks for a preview must not depend on the callback to go on.
    const CardSets registry(util::ImageFolder::STORAGE);
    int calls = 0;
    registry.loadPreview("Night", 100, [&](const std::string&, Picture) { ++calls; });
    deliverAll();
    EXPECT_EQ(calls, 0);
}

TEST(CardSetsTest, TheBuiltInPreviewsLoadAtTheWidthAsked)
{
    const CardSets registry;
    std::map<std::string, Picture> previews;
    for (const std::string& name : registry.names())
    {
        // Results are filed under the name passed back, so the order in which they arrive does not
        // matter. The map is captured by reference and has to outlive the deliveries.
        registry.loadPreview(name, 150, [&](const std::string& aName, Picture aPicture) { previews[aName] = aPicture; });
    }
    deliverAll();
    ASSERT_EQ(previews.size(), 8U);
    int height = 0;
    for (const auto& [name, picture] : previews)
    {
        EXPECT_EQ(picture.width(), 150) << name;
        // The tallest preview sets the height of the sheet; the extra 20 leaves 10 above and 10
        // below it.
        height = std::max(height, picture.height());
    }
    // A contact sheet of the eight, in registry order.
    Picture sheet = Picture::create(8 * 160 + 10, height + 20, 0xFF3C7698);
    // Each column is 150 of picture and 10 of gap. The eighth starts at 10 + 7 × 160 = 1130 and
    // ends at 1280, which leaves a margin of 10 in the sheet's width of 1290.
    int x = 10;
    for (const std::string& name : registry.names())
    {
        sheet.copyPixels(previews[name], previews[name].rect(), {static_cast<double>(x), 10});
        x += 160;
    }
    std::filesystem::create_directories(RUMMI_TEST_OUTPUT_DIR);
    EXPECT_TRUE(platform::PictureCodec::writePng(
        sheet, std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "card-design-previews.png"));
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
