/*
 * Tests the background picker, which loads one preview after another and adds a button for those
 * that arrive. The fake catalogue holds requests for downloadable thumbnails until a test answers
 * them, so the tests decide whether a thumbnail comes, fails, hangs or arrives after the picker
 * has closed. Built-in backgrounds need no such request. A press on a button is followed through
 * to the settings, the recorded effect, the preview on the settings screen and the store.
 */
#include "vuzadureza/tavrin/gui/ThemePicker.h"

#include "PickerFixture.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::closePicker;
using testing::ids;
using testing::ScreenStage;
using Opened = testing::OpenedPicker<ThemePicker>;
// A short name for the fixture's template, fixed to this picker.
constexpr auto openPicker = &testing::openPicker<ThemePicker>;

// A downloadable picture's thumbnail.
platform::Picture thumbnail(std::uint32_t aColour)
{
    // Callers give the colour without alpha, and the top byte makes it opaque: 0x3388CC becomes
    // 0xFF3388CC.
    return platform::Picture::create(160, 100, 0xFF000000 | aColour);
}

// Frames until the catalogue is asked for a thumbnail or the picker has nothing more to load.
void runUntilAsked(ScreenStage& aStage, const ThemePicker& aPicker, std::size_t aRequests, int aLimit = 600)
{
    // Ends when enough requests are open, when the picker is idle, or after aLimit frames. It
    // reports none of this, so callers assert the number of requests themselves. Requests already
    // answered have left the list: the count is of open ones.
    for (int i = 0; i < aLimit && aStage.host.themeHost().requests.size() < aRequests &&
                    (aPicker.waiting() || !aPicker.pending().empty());
         ++i)
    {
        aStage.frames();
    }
}

// Walks through the names in order with one case of each kind: a hanging download, one that comes,
// one that fails, and the built-in ones. The order is by character code, which puts the capital of
// "Alpha" before any small letter.
TEST(ThemePickerTest, BuiltInAndDownloadedMixedByCharacterCodesFailingAndHangingOnesSkipped)
{
    ScreenStage stage;
    // By character codes: "Alpha" < "beach" < "table01" ... < "table10" < "zeta".
    stage.host.themeHost().catalogue = {"zeta", "Alpha", "beach", "mist"};
    // The background in use, whose button must stand out in the accent colour at the end.
    stage.host.settings().setThemeName("table03");
    Opened opened = openPicker(stage);
    ASSERT_NE(opened.picker, nullptr);
    // A reference to the live list, so it grows with new requests and shrinks as they are
    // answered.
    auto& catalogue = stage.host.themeHost().requests;

    // "Alpha": its download hangs; after five seconds loading goes on.
    runUntilAsked(stage, *opened.picker, 1);
    ASSERT_EQ(catalogue.size(), 1U);
    EXPECT_EQ(catalogue[0].name, "Alpha");
    EXPECT_TRUE(catalogue[0].thumbnail);
    // Stops half a second short of the timeout at 60 frames a second: with five seconds that is
    // 300 - 30 = 270 frames. The picker must not have moved on by then.
    stage.frames(static_cast<int>(PreviewPicker::PREVIEW_TIMEOUT * 60) - 30);
    EXPECT_TRUE(opened.picker->buttons().empty()) << "still waiting";
    EXPECT_EQ(catalogue.size(), 1U);
    // "beach": it comes.
    runUntilAsked(stage, *opened.picker, 2);
    ASSERT_EQ(catalogue.size(), 2U);
    EXPECT_EQ(catalogue[1].name, "beach");
    stage.host.themeHost().answer(std::nullopt); // the hanging one answers late: dropped
    stage.frames(2);
    EXPECT_TRUE(opened.picker->buttons().empty());
    // Answers go to the oldest request. The one before went to "Alpha", so this one reaches
    // "beach".
    stage.host.themeHost().answer(thumbnail(0x3388CC));
    stage.frames(2);
    EXPECT_EQ(ids(*opened.picker), std::vector<std::string>{"beach"});
    // "mist": neither stored nor downloadable.
    runUntilAsked(stage, *opened.picker, 1);
    ASSERT_EQ(catalogue.size(), 1U);
    EXPECT_EQ(catalogue[0].name, "mist");
    stage.host.themeHost().answer(std::nullopt);
    // The built-in ones come at once, then "zeta".
    runUntilAsked(stage, *opened.picker, 1);
    ASSERT_EQ(catalogue.size(), 1U);
    EXPECT_EQ(catalogue[0].name, "zeta");
    stage.host.themeHost().answer(thumbnail(0xCC8833));
    for (int i = 0; i < 10; ++i)
    {
        stage.frames();
    }
    std::vector<std::string> expected{"beach"};
    for (int n = 1; n <= 10; ++n)
    {
        // The names are padded to two digits, which is why table10 sorts after table09 and not
        // after table01.
        expected.push_back(n < 10 ? "table0" + std::to_string(n) : "table10");
    }
    expected.push_back("zeta");
    EXPECT_EQ(ids(*opened.picker), expected);
    EXPECT_FALSE(opened.picker->waiting());
    for (const auto& button : opened.picker->buttons())
    {
        EXPECT_TRUE(button->visible());
        EXPECT_EQ(button->baseColor(), button->id() == "table03" ? ScreenStage::ACCENT : 0x808080U) << button->id();
    }
    EXPECT_EQ(opened.picker->grid().maxColumns(), 0) << "as many as fit";
    EXPECT_TRUE(stage.snapshot("picker-theme"));
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

// With an empty catalogue only the ten built-in backgrounds load, so there is nothing to answer.
// The press has to close the picker, apply the background once and refresh the button of the
// settings screen below.
TEST(ThemePickerTest, APressSetsTheBackgroundRefreshesTheSettingsPreviewAndCloses)
{
    ScreenStage stage;
    Opened opened = openPicker(stage);
    // Runs until the picker has nothing left to load. The limit keeps a picker that never finishes
    // from hanging the test.
    for (int i = 0; i < 100 && (opened.picker->waiting() || !opened.picker->pending().empty()); ++i)
    {
        stage.frames();
    }
    stage.frames();
    ASSERT_EQ(opened.picker->buttons().size(), 10U);
    auto& red = *opened.picker->buttons()[1];
    // Guards the index: the checks below rely on the second button being table02.
    ASSERT_EQ(red.id(), "table02");
    stage.reveal(red);
    stage.click(red);
    stage.settle();
    EXPECT_EQ(stage.top(), opened.settings.get());
    EXPECT_EQ(stage.host.settings().themeName(), "table02");
    EXPECT_EQ(stage.host.effects.themes, std::vector<std::string>{"table02"});
    // The built-in background's preview comes at once: the button shows it.
    EXPECT_EQ(opened.settings->themeButton()->labelText(), std::nullopt);
    stage.reveal(*opened.settings->themeButton());
    EXPECT_TRUE(stage.snapshot("settings-after-theme"));
    stage.root().popView();
    stage.settle();
    EXPECT_EQ(stage.host.stored().themeName(), "table02") << "the store holds it after leaving";
}

TEST(ThemePickerTest, InTheLongestLanguage)
{
    ScreenStage stage;
    stage.strings.setLanguage("Français");
    Opened opened = openPicker(stage);
    for (int i = 0; i < 100 && (opened.picker->waiting() || !opened.picker->pending().empty()); ++i)
    {
        stage.frames();
    }
    EXPECT_EQ(*opened.picker->title(), stage.strings.get(ThemePicker::TITLE_ID));
    EXPECT_TRUE(stage.snapshot("picker-theme-fr"));
}

// Without a theme object there are no names to offer. The picker must then open with an empty grid
// and finish loading, not wait for previews that cannot come.
TEST(ThemePickerTest, WithNoNamesTheGridStaysEmpty)
{
    ScreenStage stage;
    auto settings = SettingsView::show(stage.shared());
    stage.settle();
    // Passes settings, strings, card sets and pictures on to the stage's host and replaces the
    // theme with null.
    struct NoTheme final : ScreenHost
    {
        explicit NoTheme(ScreenHost& aInner) : inner(aInner) {}
        rummi::Settings& settings() override { return inner.settings(); }
        rummi::Strings& strings() override { return inner.strings(); }
        rummi::CardSets& cardSets() override { return inner.cardSets(); }
        theme::Theme* theme() override { return nullptr; }
        bool desktop() const override { return true; }
        bool fingerTouchScreen() const override { return false; }
        SystemFacts systemFacts() const override { return {}; }
        platform::Picture picture(std::string_view aName) const override { return inner.picture(aName); }
        void saveStore() override {}
        bool anyTipShown() const override { return false; }
        void resetTips() override {}
        void applyHandSort() override {}
        // Not owned. The stage is declared before the picker in this test and so outlives it.
        ScreenHost& inner;
    };
    auto picker = ThemePicker::show(std::make_shared<NoTheme>(stage.host), settings, "table01");
    stage.settle();
    stage.frames(10);
    EXPECT_TRUE(picker->buttons().empty());
    EXPECT_EQ(picker->grid().numChildren(), 0U);
    EXPECT_FALSE(picker->waiting());
}

// The answer arrives after the closing, for a request the picker made while it was open. It must
// change nothing, and the settings screen stays on top.
TEST(ThemePickerTest, APickerClosedBeforeItsPreviewArrivesTakesNoCallback)
{
    ScreenStage stage;
    stage.host.themeHost().catalogue = {"Alpha"};
    Opened opened = openPicker(stage);
    runUntilAsked(stage, *opened.picker, 1);
    ASSERT_EQ(stage.host.themeHost().requests.size(), 1U);
    EXPECT_TRUE(closePicker(stage, opened));
    stage.host.themeHost().answer(thumbnail(0x3388CC));
    stage.frames(3);
    EXPECT_EQ(stage.top(), opened.settings.get());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
