/*
 * Opens the card-design picker from the settings screen and checks which buttons it makes, in what
 * order, and what a choice changes. The host writes the preview pictures before the picker opens;
 * the picker then turns them into buttons over several frames, so most tests run loadAll() before
 * they look at the buttons. A choice is followed through the settings, the effects the host
 * records, the preview on the settings screen and, after leaving, the store.
 */
#include "vuzadureza/tavrin/gui/CardsetPicker.h"

#include "PickerFixture.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::closePicker;
using testing::ids;
using testing::ScreenStage;
using Opened = testing::OpenedPicker<CardsetPicker>;

// The settings screen, and the picker its card-design button opens.
constexpr auto openPicker = &testing::openPicker<CardsetPicker>;

// Frames until the picker has asked for every preview and shown every button it made.
void loadAll(ScreenStage& aStage, const PreviewPicker& aPicker)
{
    // Three things can be outstanding: a preview still to come, one still to be asked for, or a
    // button made but not yet shown. Looking at the last button is enough, since the earlier ones
    // are visible by the time a new one is made. The bound stops a picker that never finishes.
    for (int i = 0; i < 1000 && (aPicker.waiting() || !aPicker.pending().empty() ||
                                 (!aPicker.buttons().empty() && !aPicker.buttons().back()->visible()));
         ++i)
    {
        aStage.frames();
    }
}

TEST(CardsetPickerTest, TheDesignsInRegistryOrderFourToARowTheCurrentOneInTheAccentColour)
{
    // Wide enough for five previews of 450 pixels in a row: the grid still puts four.
    ScreenStage stage(2400, 1000);
    ASSERT_EQ(SettingsView::previewWidth(), 450);
    stage.host.writePreviews();
    stage.host.settings().setCardSetName("Night");
    Opened opened = openPicker(stage);
    ASSERT_NE(opened.picker, nullptr);
    EXPECT_EQ(opened.picker->selected(), "Night");
    // One button at a time, each shown one frame after its preview came.
    std::size_t hiddenSeen = 0;
    for (int i = 0; i < 1000 && (opened.picker->waiting() || !opened.picker->pending().empty()); ++i)
    {
        const auto& buttons = opened.picker->buttons();
        // Written as b + 1 < size because the size is unsigned: with no buttons yet, size - 1
        // would wrap to a huge number and the loop would read past the end.
        for (std::size_t b = 0; b + 1 < buttons.size(); ++b)
        {
            EXPECT_TRUE(buttons[b]->visible());
        }
        if (!buttons.empty() && !buttons.back()->visible())
        {
            ++hiddenSeen;
            stage.frames();
            EXPECT_TRUE(buttons.back()->visible()) << "shown at the next frame";
            continue;
        }
        stage.frames();
    }
    // The loop above ends once nothing is waiting or pending, which can leave the last button
    // still hidden. This runs the frames that show it.
    loadAll(stage, *opened.picker);
    // Without at least one hidden button seen, the check for the next frame would have passed
    // without ever running.
    EXPECT_GE(hiddenSeen, 1U);
    EXPECT_EQ(ids(*opened.picker), stage.host.cardSets().names());
    for (const auto& button : opened.picker->buttons())
    {
        EXPECT_EQ(button->baseColor(), button->id() == "Night" ? ScreenStage::ACCENT : 0x808080U) << button->id();
    }
    EXPECT_EQ(opened.picker->grid().maxColumns(), CardsetPicker::MAX_COLUMNS);
    const auto& buttons = opened.picker->buttons();
    EXPECT_EQ(buttons[0]->y(), buttons[3]->y());
    EXPECT_GT(buttons[4]->y(), buttons[3]->y()) << "the fifth starts the second row";
    EXPECT_TRUE(stage.snapshot("picker-cardset"));
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

TEST(CardsetPickerTest, InTheLongestLanguage)
{
    ScreenStage stage;
    stage.strings.setLanguage("Français");
    stage.host.writePreviews();
    Opened opened = openPicker(stage);
    loadAll(stage, *opened.picker);
    EXPECT_EQ(*opened.picker->title(), stage.strings.get(CardsetPicker::TITLE_ID));
    EXPECT_TRUE(stage.snapshot("picker-cardset-fr"));
}

TEST(CardsetPickerTest, AMissingPreviewIsSkippedAndTheOthersFollowInOrder)
{
    ScreenStage stage;
    // The names given are the designs that get no preview picture.
    stage.host.writePreviews({"Vintage", "High contrast"});
    Opened opened = openPicker(stage);
    loadAll(stage, *opened.picker);
    std::vector<std::string> expected = stage.host.cardSets().names();
    // Erasing by value keeps the rest in order, so the comparison below checks the sequence as
    // well as the gaps.
    std::erase(expected, "Vintage");
    std::erase(expected, "High contrast");
    EXPECT_EQ(ids(*opened.picker), expected);
    EXPECT_TRUE(stage.snapshot("picker-cardset-missing"));
}

struct ChoiceCase
{
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    std::string pressed;
    // The designs the host should have been told to apply, in order; empty when the pressed one is
    // already current.
    std::vector<std::string> designs;
};

class CardsetPickerChoiceTest : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(CardsetPickerChoiceTest, APressSetsTheDesignRefreshesTheSettingsPreviewAndCloses)
{
    const ChoiceCase& c = GetParam();
    ScreenStage stage;
    stage.host.writePreviews();
    Opened opened = openPicker(stage);
    loadAll(stage, *opened.picker);
    auto found = std::find_if(opened.picker->buttons().begin(), opened.picker->buttons().end(),
                              [&](const auto& aButton) { return aButton->id() == c.pressed; });
    ASSERT_NE(found, opened.picker->buttons().end());
    // The button may lie outside the visible part of the grid, where a click would miss it, so it
    // is brought into view first.
    stage.reveal(**found);
    stage.click(**found);
    stage.settle();
    EXPECT_EQ(stage.top(), opened.settings.get()) << "the picker closed";
    EXPECT_EQ(stage.host.settings().cardSetName(), c.pressed);
    EXPECT_EQ(stage.host.effects.cardSets, c.designs);
    // The settings screen's new preview arrives as a picture of its own, so it must be delivered
    // before the button's label is read.
    stage.deliverPictures();
    auto* shown = dynamic_cast<util::zarvogui::ImageLabel*>(opened.settings->cardSetButton()->labelObject().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->label(), c.pressed);
    // The store is read only after the settings screen has been left as well; closing the picker
    // is not taken as enough.
    stage.root().popView();
    stage.settle();
    EXPECT_EQ(stage.host.stored().cardSetName(), c.pressed) << "the store holds it after leaving";
}

// A fresh host uses the default design, so pressing that one is the case of choosing what is
// already set: the picker closes but no effect is recorded.
INSTANTIATE_TEST_SUITE_P(Choices, CardsetPickerChoiceTest,
                         ::testing::Values(ChoiceCase{"another", "Dark tiles", {"Dark tiles"}},
                                           ChoiceCase{"the_current", std::string(rummi::CardSets::DEFAULT), {}}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(CardsetPickerTest, BackChangesNothing)
{
    ScreenStage stage;
    stage.host.writePreviews();
    Opened opened = openPicker(stage);
    loadAll(stage, *opened.picker);
    stage.escape();
    stage.settle();
    EXPECT_EQ(stage.top(), opened.settings.get());
    EXPECT_EQ(stage.host.settings().cardSetName(), rummi::CardSets::DEFAULT);
    EXPECT_TRUE(stage.host.effects.cardSets.empty());
}

// loadAll() is left out on purpose of the scenario: the picker has to close while previews are
// still due.
TEST(CardsetPickerTest, APickerClosedBeforeItsPreviewsArriveTakesNoneOfThem)
{
    ScreenStage stage;
    stage.host.writePreviews();
    Opened opened = openPicker(stage);
    EXPECT_TRUE(closePicker(stage, opened)) << "the picker is discarded";
    // Previews still on their way now arrive for a picker that is gone.
    stage.deliverPictures();
    EXPECT_EQ(stage.top(), opened.settings.get());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
