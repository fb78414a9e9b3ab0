/*
 * Drives the settings screen on a headless stage as a player would, with picks, clicks and drags,
 * and checks three places: the live settings, the effects the fake host records, and the settings
 * read back from the store. Tests open the screen with open() and usually end it with leave(),
 * because part of the screen's work, such as applying a picked table layout or clearing the tips,
 * waits for that moment. The rows that share one pattern run from a table of cases. The rest cover
 * the speed slider, deferred layouts, tips, device-dependent rows, previews that come late or
 * never, and snapshots per language.
 */
#include "vuzadureza/tavrin/gui/SettingsView.h"

#include "ScreenStage.h"
#include "vuzadureza/tavrin/gui/CardsetPicker.h"
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"

#include <gtest/gtest.h>

#include <functional>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::FakeHost;
using testing::ScreenStage;
using util::zarvogui::FormFactor;
using util::zarvogui::ToggleSwitch;

// Runs the stage until it settles, so that callers can measure and click the controls straight
// away. The returned pointer shares ownership of the screen, so a test that wants the screen
// destroyed must let it go out of scope.
std::shared_ptr<SettingsView> open(ScreenStage& aStage)
{
    auto view = SettingsView::show(aStage.shared());
    aStage.settle();
    return view;
}

// Pops whatever view is on top, so the settings screen has to be the top one. Settling afterwards
// matters: the checks that follow read settings and the store that are written by the leaving.
void leave(ScreenStage& aStage)
{
    aStage.root().popView();
    aStage.settle();
}

// One row of the screen: what the player does with its control, and what must follow.
struct RowCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    FormFactor formFactor;
    // Must be true for the touch row, since a desktop without a touch screen has no such switch
    // and touchSwitch() would be null.
    bool touchScreen;
    // May leave the screen itself when the setting is applied on leaving, as the table layout case
    // does.
    std::function<void(ScreenStage&, SettingsView&)> act;
    // Checked on the live settings and effects, and on the settings read back from the store file.
    std::function<void(const rummi::Settings&, const FakeHost&)> check;
};

class SettingsViewRowTest : public ::testing::TestWithParam<RowCase>
{
};

// The same check runs twice, first on the live settings and then on the stored ones. Both runs get
// the same host, so an exact effect count such as one hand sort also proves that leaving does not
// repeat the effect.
TEST_P(SettingsViewRowTest, TheControlSetsItsSettingAndTheStoreHoldsItAfterLeaving)
{
    const RowCase& c = GetParam();
    ScreenStage stage(1280, 720, c.formFactor);
    // The host is asked about the device separately from the stage's form factor, so the two are
    // kept in agreement before the screen is built.
    stage.host.isDesktop = c.formFactor == FormFactor::DESKTOP;
    stage.host.touchScreen = c.touchScreen;
    // A tip was shown and the tips switch stays off: leaving resets no tips, so
    // what reaches the file is the screen's own write.
    stage.host.storage().setShownTips(1);
    auto view = open(stage);
    c.act(stage, *view);
    c.check(stage.host.settings(), stage.host);
    leave(stage);
    c.check(stage.host.stored(), stage.host);
}

// One click on a switch that may be missing or out of view. The assertion leaves this helper but
// not its caller, so after a null switch the test goes on to its checks and fails there as well.
void flip(ScreenStage& aStage, ToggleSwitch* aSwitch)
{
    ASSERT_NE(aSwitch, nullptr);
    aStage.reveal(*aSwitch);
    aStage.click(*aSwitch);
    // Gives the switch time to finish its change before the caller looks at the setting.
    aStage.frames(20);
}

// The switches are flipped once, so the value expected is the opposite of the starting one: sound
// starts on and ends false, while auto tidy, hints, touch and safe margins start off and end true.
// Lists are picked by zero-based index.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsViewRowTest,
    ::testing::Values(
        RowCase{"hand_order", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView) { aStage.pick(*aView.handSortList(), 2); },
                [](const rummi::Settings& aSettings, const FakeHost& aHost)
                {
                    EXPECT_EQ(aSettings.handSort(), rummi::Settings::HAND_SORT_VALUE);
                    EXPECT_EQ(aHost.handSorts, 1) << "the hand is sorted at once";
                }},
        RowCase{"auto_tidy", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView) { flip(aStage, aView.autoTidySwitch()); },
                [](const rummi::Settings& aSettings, const FakeHost&) { EXPECT_TRUE(aSettings.autoTidy()); }},
        RowCase{"hints", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView) { flip(aStage, aView.hintSwitch()); },
                [](const rummi::Settings& aSettings, const FakeHost&) { EXPECT_TRUE(aSettings.hintConfirmed()); }},
        RowCase{"sound", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView) { flip(aStage, aView.soundSwitch()); },
                [](const rummi::Settings& aSettings, const FakeHost&) { EXPECT_FALSE(aSettings.sound()); }},
        RowCase{"table_layout", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView)
                {
                    // Picking an entry only notes the choice. Until the screen is left or covered,
                    // the setting stays at the top layout and nothing is laid out again.
                    aStage.pick(*aView.layoutList(), 3);
                    EXPECT_EQ(aStage.host.settings().tableLayout(), rummi::Settings::LAYOUT_TOP) << "not yet";
                    EXPECT_EQ(aStage.host.effects.relayouts, 0);
                    // Leaving here lets the first check, on the live settings, already see the new
                    // layout. The test body then leaves once more, and the relayout count must
                    // still be 1.
                    leave(aStage);
                },
                [](const rummi::Settings& aSettings, const FakeHost& aHost)
                {
                    EXPECT_EQ(aSettings.tableLayout(), rummi::Settings::LAYOUT_BOTTOM);
                    EXPECT_EQ(aHost.effects.relayouts, 1);
                }},
        RowCase{"touch", FormFactor::DESKTOP, true,
                [](ScreenStage& aStage, SettingsView& aView) { flip(aStage, aView.touchSwitch()); },
                [](const rummi::Settings& aSettings, const FakeHost& aHost)
                {
                    EXPECT_TRUE(aSettings.touch());
                    // Comparing the whole list checks the number of calls too: one call, with
                    // true.
                    EXPECT_EQ(aHost.effects.touches, std::vector<bool>{true});
                }},
        RowCase{"language", FormFactor::DESKTOP, false,
                [](ScreenStage& aStage, SettingsView& aView)
                {
                    // Català, English, Español, Français, Nederlands.
                    aStage.pick(*aView.languageList(), 3);
                },
                [](const rummi::Settings& aSettings, const FakeHost& aHost)
                {
                    // Index 3 of the sorted names, counting Català as 0, is Français.
                    EXPECT_EQ(aSettings.language(), "Français");
                    EXPECT_EQ(aHost.effects.languages, std::vector<std::string>{"Français"});
                }},
        RowCase{"safe_margins", FormFactor::MOBILE, false,
                [](ScreenStage& aStage, SettingsView& aView) { flip(aStage, aView.safeMarginsSwitch()); },
                [](const rummi::Settings& aSettings, const FakeHost& aHost)
                {
                    EXPECT_TRUE(aSettings.safeMargins());
                    // A lower bound, unlike the layout case: what matters is that the margins led
                    // to a new layout, not how many times.
                    EXPECT_GE(aHost.effects.relayouts, 1);
                }}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

// Drags the thumb to the right end, the middle and the left end. During a drag the label already
// shows the new speed, but the setting keeps its old value until the release.
TEST(SettingsViewTest, TheSpeedTextFollowsTheDragAndTheSettingChangesOnlyAtItsEnd)
{
    ScreenStage stage;
    auto view = open(stage);
    auto& slider = *view->speedSlider();
    stage.reveal(slider);
    EXPECT_EQ(view->speedLabel()->text(), "0");
    // The track is measured once, as it stays where it is, while the thumb has to be measured
    // again after each drag.
    const platform::Rectangle track = slider.bounds(stage.headless().stage());
    const platform::Rectangle thumb = slider.thumb().bounds(stage.headless().stage());
    const platform::Point grab{thumb.x + thumb.width / 2, thumb.y + thumb.height / 2};
    struct Case
    {
        // Where the pointer ends, in stage coordinates. The outer cases go 50 beyond the track, so
        // they also check that the speed stops at 10 and -10.
        double x;
        const char* text;
        double value;
    };
    double startX = grab.x;
    for (const Case& c : {Case{track.x + track.width + 50, "+10", 10}, Case{track.x + track.width / 2, "0", 0},
                          Case{track.x - 50, "-10", -10}})
    {
        // The value left by the previous case: 0 for the first drag, 10 for the second and 0 for
        // the third.
        const double before = stage.host.settings().animationSpeed();
        // The last argument keeps the pointer pressed, which leaves room to check the state in
        // mid-drag before the release below.
        stage.drag({startX, grab.y}, {c.x, grab.y}, false);
        EXPECT_EQ(view->speedLabel()->text(), c.text);
        EXPECT_EQ(stage.host.settings().animationSpeed(), before) << "not while dragging";
        stage.headless().release({c.x, grab.y});
        stage.frames(2);
        EXPECT_EQ(stage.host.settings().animationSpeed(), c.value);
        const platform::Rectangle moved = slider.thumb().bounds(stage.headless().stage());
        // The next drag must begin on the thumb, which has moved. After the first case that is
        // near the right end of the track.
        startX = moved.x + moved.width / 2;
    }
    // Positive speeds get a plus sign, negative ones carry their own minus, and zero, checked
    // above, has no sign.
    EXPECT_EQ(SettingsView::speedText(7), "+7");
    EXPECT_EQ(SettingsView::speedText(-3), "-3");
    leave(stage);
    // The last drag ended at the left, so -10 is what the store must hold.
    EXPECT_EQ(stage.host.stored().animationSpeed(), -10);
}

// Opening a picker covers the settings screen without leaving it. The pending layout must be
// applied and stored at that point, not held back until the screen is popped.
TEST(SettingsViewTest, ALayoutChangeIsAppliedAsSoonAsAPickerCoversTheScreen)
{
    ScreenStage stage;
    auto view = open(stage);
    stage.pick(*view->layoutList(), 1);
    EXPECT_EQ(stage.host.settings().tableLayout(), rummi::Settings::LAYOUT_TOP);
    // Counted after the pick and before the picker opens, so that the one extra write below
    // belongs to the covering of the screen.
    const int writes = stage.host.storage().writeCount();
    stage.reveal(*view->cardSetButton());
    stage.click(*view->cardSetButton());
    stage.settle();
    // Without a picker on top the checks below would say nothing about a covered screen, so the
    // test stops here.
    ASSERT_NE(dynamic_cast<CardsetPicker*>(stage.top()), nullptr);
    EXPECT_EQ(stage.host.settings().tableLayout(), rummi::Settings::LAYOUT_LEFT);
    EXPECT_EQ(stage.host.effects.relayouts, 1);
    EXPECT_EQ(stage.host.storage().writeCount(), writes + 1) << "the store is written at once";
    EXPECT_EQ(stage.host.stored().tableLayout(), rummi::Settings::LAYOUT_LEFT);
}

// Entry 0 is a real choice and must not be mistaken for no choice. The first visit moves the
// layout to the right, so that going back to the top is a change that can be seen.
TEST(SettingsViewTest, ChoosingTheFirstLayoutAgainIsAppliedAndStored)
{
    ScreenStage stage;
    // Keeps the tips switch off, so that leaving clears no tips and the write under test is the
    // screen's own.
    stage.host.storage().setShownTips(1);
    auto view = open(stage);
    stage.pick(*view->layoutList(), 2);
    leave(stage);
    ASSERT_EQ(stage.host.stored().tableLayout(), rummi::Settings::LAYOUT_RIGHT);
    // Read after the first visit, so that the second visit's relayout is counted alone.
    const int relayouts = stage.host.effects.relayouts;

    view = open(stage);
    stage.pick(*view->layoutList(), 0);
    leave(stage);
    EXPECT_EQ(stage.host.settings().tableLayout(), rummi::Settings::LAYOUT_TOP);
    EXPECT_EQ(stage.host.effects.relayouts, relayouts + 1);
    EXPECT_EQ(stage.host.stored().tableLayout(), rummi::Settings::LAYOUT_TOP);
}

// Leaving writes the store once even if no control was touched, but with no layout picked there
// must be no relayout and the stored layout must stay as it was.
TEST(SettingsViewTest, LeavingUntouchedWritesTheStoreAndKeepsTheLayout)
{
    ScreenStage stage;
    stage.host.storage().setShownTips(1);
    // Set on the settings directly and before the screen opens. A layout other than the top one
    // would show a screen that falls back to its first entry.
    stage.host.settings().setTableLayout(rummi::Settings::LAYOUT_RIGHT);
    const int relayouts = stage.host.effects.relayouts;
    open(stage);
    // Taken after the opening, so writes made while the screen is built do not count.
    const int writes = stage.host.storage().writeCount();
    leave(stage);
    EXPECT_EQ(stage.host.storage().writeCount(), writes + 1);
    EXPECT_EQ(stage.host.effects.relayouts, relayouts);
    EXPECT_EQ(stage.host.stored().tableLayout(), rummi::Settings::LAYOUT_RIGHT);
}

// One way to use the tips switch: the tips shown before, the flips, and the state expected before
// and after.
struct TipsCase
{
    const char* name;
    // A bit set with one bit per tip: 255 means all eight were shown, 0 none.
    int shown;
    int flips;
    bool startsOn;
    // False when no tip was shown: there is nothing to bring back, so the switch is locked in its
    // on position.
    bool enabled;
    int after;
};

class SettingsViewTipsTest : public ::testing::TestWithParam<TipsCase>
{
};

// The switch acts on leaving, by its final position. From 255, one flip leaves it on and the bits
// become 0; two flips leave it off again and 255 stays. With 0 shown it starts on and locked, and
// a click on it leaves the bits at 0.
TEST_P(SettingsViewTipsTest, TheTipsSwitchClearsEveryBitWhenLeftOn)
{
    const TipsCase& c = GetParam();
    ScreenStage stage;
    stage.host.storage().setShownTips(c.shown);
    auto view = open(stage);
    ToggleSwitch* tips = view->tipsSwitch();
    EXPECT_EQ(tips->selected(), c.startsOn);
    EXPECT_EQ(tips->enabled(), c.enabled);
    for (int i = 0; i < c.flips; ++i)
    {
        flip(stage, tips);
    }
    leave(stage);
    EXPECT_EQ(stage.host.storage().shownTips(), c.after);
    // A second storage object loads the data by itself, which proves that the bits were written
    // and are not just held in the host's memory.
    rummi::Storage again;
    again.load();
    EXPECT_EQ(again.shownTips(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Tips, SettingsViewTipsTest,
                         ::testing::Values(TipsCase{"on_and_left", 255, 1, false, true, 0},
                                           TipsCase{"on_then_off", 255, 2, false, true, 255},
                                           TipsCase{"untouched", 255, 0, false, true, 255},
                                           TipsCase{"none_shown_locked_on", 0, 1, true, false, 0}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

struct DeviceRowsCase
{
    const char* name;
    FormFactor formFactor;
    bool touchScreen;
    // Whether the touch row must exist. In these cases it needs a desktop with a touch screen.
    bool touchRow;
    // Whether the safe margins row must exist, which is so for the phone.
    bool safeMarginsRow;
};

class SettingsViewDeviceTest : public ::testing::TestWithParam<DeviceRowsCase>
{
};

// A row that does not fit the device is not built at all: its getter returns null and its label is
// absent too, so no text is left without a control.
TEST_P(SettingsViewDeviceTest, TouchAndSafeMarginRowsFollowTheDevice)
{
    const DeviceRowsCase& c = GetParam();
    ScreenStage stage(1280, 720, c.formFactor);
    stage.host.isDesktop = c.formFactor == FormFactor::DESKTOP;
    stage.host.touchScreen = c.touchScreen;
    auto view = open(stage);
    EXPECT_EQ(view->touchSwitch() != nullptr, c.touchRow);
    EXPECT_EQ(ScreenStage::labelOf(*view, stage.strings.get(SettingsView::TOUCH_ID)) != nullptr, c.touchRow);
    EXPECT_EQ(view->safeMarginsSwitch() != nullptr, c.safeMarginsRow);
    EXPECT_EQ(ScreenStage::labelOf(*view, stage.strings.get(SettingsView::SAFE_MARGINS_ID)) != nullptr,
              c.safeMarginsRow);
    // Far more than the content's height, to bring the last rows into the snapshot.
    view->scrollPane()->setScrollY(1e9);
    EXPECT_TRUE(stage.snapshot(std::string("settings-") + c.name));
}

INSTANTIATE_TEST_SUITE_P(Devices, SettingsViewDeviceTest,
                         ::testing::Values(DeviceRowsCase{"phone", FormFactor::MOBILE, false, false, true},
                                           DeviceRowsCase{"desktop", FormFactor::DESKTOP, false, false, false},
                                           DeviceRowsCase{"desktop_touch", FormFactor::DESKTOP, true, true, false}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// The list is in alphabetical order, so the selected index follows from the sorted names:
// Nederlands is the fifth, index 4.
TEST(SettingsViewTest, TheLanguagesAreSortedAndAnUnknownOneSelectsNothing)
{
    ScreenStage stage;
    stage.host.settings().setLanguage("Nederlands");
    {
        auto view = open(stage);
        EXPECT_EQ(view->languages(),
                  (std::vector<std::string>{"Català", "English", "Español", "Français", "Nederlands"}));
        EXPECT_EQ(view->languageList()->selectedIndex(), 4);
        leave(stage);
    }
    util::Entity section;
    // The unknown name goes in by loading a section, the way a stored value would arrive. The list
    // then has to show no selection, -1, and not pick some other language.
    section.setAttribute(std::string(rummi::Settings::LANGUAGE_KEY), std::string("Klingon"));
    stage.host.settings().load(section);
    auto view = open(stage);
    EXPECT_EQ(view->languageList()->selectedIndex(), -1);
}

// Widths become multiples of 150 with one step as the minimum: 1600 gives 300 and 2400 gives 450,
// 1280 lands on 300 as well, and 400 and even 0 still give 150.
TEST(SettingsViewTest, ThePreviewWidthIsAWholeNumberOfSteps)
{
    const std::vector<std::pair<double, double>> cases{{800, 150}, {1600, 300}, {400, 150}, {1280, 300}, {2400, 450},
                                                       {0, 150}};
    for (const auto& [width, preview] : cases)
    {
        EXPECT_EQ(SettingsView::previewWidth(width), preview) << width;
    }
}

// A button carries the name as text until a picture replaces it, so a preview that never comes
// leaves a usable button. An empty labelText() means that the label is no longer plain text.
TEST(SettingsViewTest, PreviewButtonsShowTheNameUntilTheirPreviewComesAndKeepItWhenNoneComes)
{
    ScreenStage stage;
    // The design in use has no preview file.
    stage.host.writePreviews({std::string(rummi::CardSets::DEFAULT)});
    auto view = open(stage);
    EXPECT_EQ(view->cardSetButton()->labelText(), std::string(rummi::CardSets::DEFAULT));
    stage.deliverPictures();
    EXPECT_EQ(view->cardSetButton()->labelText(), std::string(rummi::CardSets::DEFAULT)) << "no preview came";
    EXPECT_EQ(view->themeButton()->labelText(), std::nullopt) << "the built-in background's preview came at once";

    stage.host.writePreviews();
    stage.host.settings().setCardSetName("Night");
    // The name was set on the settings directly, without the picker, so the button has to be told
    // to load its preview again.
    view->updateCardsetPreview();
    EXPECT_EQ(view->cardSetButton()->labelText(), "Night");
    stage.deliverPictures();
    // Once the picture is there, the label is an image that still carries the design's name.
    auto* shown = dynamic_cast<util::zarvogui::ImageLabel*>(view->cardSetButton()->labelObject().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->label(), "Night");
    EXPECT_TRUE(stage.snapshot("settings-previews"));
}

// The thumbnail is still on its way when the screen is destroyed. Its callback must notice this
// and do nothing, neither touching the old screen nor bringing it back.
TEST(SettingsViewTest, APreviewArrivingAfterTheScreenHasGoneIsDropped)
{
    ScreenStage stage;
    stage.host.writePreviews();
    // A downloadable background: its thumbnail comes when the test answers the catalogue.
    stage.host.themeHost().catalogue = {"Alpha"};
    stage.host.settings().setThemeName("Alpha");
    // Observes the screen without keeping it alive, so it can tell when the last owner has let go.
    std::weak_ptr<platform::Node> gone;
    {
        auto view = open(stage);
        gone = view;
        // The stage lets go of the screen here, and the end of the block drops the test's own
        // pointer.
        leave(stage);
    }
    EXPECT_EQ(stage.root().views().size(), 1U);
    // If something still owned the screen, the late answer would reach a living object and the
    // test would prove nothing.
    ASSERT_TRUE(gone.expired()) << "the screen is discarded";
    ASSERT_EQ(stage.host.themeHost().requests.size(), 1U);
    // The theme preview asked for at the build arrives now, for a screen that is gone
    // (the address checker sees any use of it).
    stage.host.themeHost().answer(platform::Picture::create(160, 100, 0xFF3388CC));
    stage.frames(3);
    EXPECT_EQ(stage.root().views().size(), 1U);
}

class SettingsViewLanguageTest : public testing::LanguageSnapshotTest
{
};

// Takes the top of the screen, the open layout list and the bottom rows in turn, so that texts of
// all three are looked up before the missing ones are counted.
TEST_P(SettingsViewLanguageTest, SnapshotsAndEveryTextInEveryFile)
{
    ScreenStage stage;
    // The texts come from the strings, while the settings decide which language the list shows as
    // selected, so both are set before the screen is built.
    stage.strings.setLanguage(GetParam().language);
    stage.host.settings().setLanguage(GetParam().language);
    stage.host.writePreviews();
    auto view = open(stage);
    stage.deliverPictures();
    EXPECT_TRUE(stage.snapshot(std::string("settings-") + GetParam().code + "-1"));
    stage.click(*view->layoutList());
    EXPECT_TRUE(stage.snapshot(std::string("settings-") + GetParam().code + "-layouts"));
    // The popup has to go before scrolling, or it would lie over the rows of the last snapshot.
    view->layoutList()->popup()->close();
    view->scrollPane()->setScrollY(1e9);
    EXPECT_TRUE(stage.snapshot(std::string("settings-") + GetParam().code + "-2"));
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsViewLanguageTest, ::testing::ValuesIn(testing::SNAPSHOT_LANGUAGES),
                         testing::languageCode);

} // namespace
} // namespace vuzadureza::tavrin::gui
