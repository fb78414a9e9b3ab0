#pragma once

// The help, about, settings and picker screens run on a headless stage under a
// manual clock: the toolkit's colours and fonts as the application sets them,
// the embedded language files behind a service that records every id looked up
// (and can hide ids), a host whose settings live in a real store file of the
// test's own storage folder, whose card-design previews are files the test
// writes there, whose theme is the game's theme on a catalogue the test answers,
// and whose pictures are the built assets. Helpers find controls in the display
// tree, press them and write PNG snapshots to build/test-output/screens/.

#include "../rummi/PanelStage.h"
#include "../theme/FakeThemeHost.h"
#include "../util/ScratchFolder.h"
#include "vuzadureza/tavrin/cards/Cardset1.h"
#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui::testing {

namespace zarvogui = util::zarvogui;

using rummi::testing::assetPicture;
using rummi::testing::RecordingStrings;

// What the effects of the settings did.
struct Effects
{
    int relayouts = 0;
    std::vector<std::string> cardSets;
    std::vector<std::string> themes;
    std::vector<bool> touches;
    std::vector<std::string> languages;
};

class FakeHost final : public ScreenHost
{
public:
    explicit FakeHost(RecordingStrings& aStrings)
        : mStrings(aStrings), mCardSets(util::ImageFolder::STORAGE),
          mTheme(theme::Theme::create(0, mThemeHost))
    {
        mSettings.setEffects({[this] { ++effects.relayouts; },
                              [this](const std::string& aName) { effects.cardSets.push_back(aName); },
                              [this](const std::string& aName)
                              {
                                  effects.themes.push_back(aName);
                                  mThemeHost.setting = aName;
                              },
                              [this](bool aOn) { effects.touches.push_back(aOn); },
                              [this](const std::string& aName)
                              {
                                  effects.languages.push_back(aName);
                                  mStrings.setLanguage(aName);
                              }});
        mStorage.setSettings(&mSettings);
        mThemeHost.setting = mSettings.themeName();
        for (int n = 1; n <= 10; ++n)
        {
            mThemeHost.ship(n < 10 ? "table0" + std::to_string(n) : "table10");
        }
    }

    rummi::Settings& settings() override { return mSettings; }
    rummi::Strings& strings() override { return mStrings; }
    rummi::CardSets& cardSets() override { return mCardSets; }
    theme::Theme* theme() override { return mTheme.get(); }
    bool desktop() const override { return isDesktop; }
    bool fingerTouchScreen() const override { return touchScreen; }
    SystemFacts systemFacts() const override
    {
        ++factReads;
        return facts;
    }
    platform::Picture picture(std::string_view aName) const override
    {
        if (const auto it = pictures.find(std::string(aName)); it != pictures.end())
        {
            return it->second;
        }
        return assetPicture("media/" + std::string(aName) + ".png");
    }
    void saveStore() override { mStorage.save(); }
    bool anyTipShown() const override { return mStorage.shownTips() > 0; }
    void resetTips() override { mStorage.setShownTips(0); }
    void applyHandSort() override { ++handSorts; }

    rummi::Storage& storage() { return mStorage; }
    theme::testing::FakeThemeHost& themeHost() { return mThemeHost; }

    // Writes the preview file of every design but those named.
    void writePreviews(const std::set<std::string>& aLeftOut = {})
    {
        const std::filesystem::path folder = platform::Folder::storage().root();
        const std::vector<std::string> names = mCardSets.names();
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            const std::filesystem::path file = folder / mCardSets.previewName(names[i]);
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::remove(file);
            if (aLeftOut.contains(names[i]))
            {
                continue;
            }
            const std::filesystem::path shipped = std::filesystem::path(RUMMI_ASSET_DIR) / mCardSets.previewName(names[i]);
            std::filesystem::copy_file(shipped, file);
        }
    }

    // The settings as the store file on disk holds them.
    rummi::Settings stored() const
    {
        rummi::Storage again;
        rummi::Settings read(&again);
        again.setSettings(&read);
        again.load();
        again.restore();
        return read;
    }

    bool isDesktop = true;
    bool touchScreen = false;
    SystemFacts facts{"Linux", "x86_64", 1920, 1080, 96, "GCC", "12.2.0, SDL2 2.26.5"};
    mutable int factReads = 0;
    int handSorts = 0;
    Effects effects;
    std::map<std::string, platform::Picture> pictures;

private:
    RecordingStrings& mStrings;
    rummi::Storage mStorage;
    rummi::Settings mSettings{&mStorage, {"English", false, false, std::string(theme::Theme::DEFAULT_BACKGROUND)}};
    rummi::CardSets mCardSets;
    theme::testing::FakeThemeHost mThemeHost;
    std::unique_ptr<theme::Theme> mTheme;
};

// A language that a screen's snapshots are written in: its name and its file's code.
struct LanguageCase
{
    const char* language;
    const char* code;
};

// A screen's snapshot test, run once in each of the languages below and named by their codes.
class LanguageSnapshotTest : public ::testing::TestWithParam<LanguageCase>
{
};
inline const std::vector<LanguageCase> SNAPSHOT_LANGUAGES{{"English", "en"}, {"Français", "fr"}};
inline std::string languageCode(const ::testing::TestParamInfo<LanguageCase>& aInfo)
{
    return aInfo.param.code;
}

// The language service, the test's storage folder and the host, made before the stage and
// outliving it.
struct ScreenStageParts : rummi::testing::StageTexts
{
    util::ScratchFolder scratch;
    FakeHost host{strings};
};

class ScreenStage : public ScreenStageParts, public rummi::testing::PanelStage
{
public:
    explicit ScreenStage(int aWidth = 1280, int aHeight = 720,
                         zarvogui::FormFactor aFormFactor = zarvogui::FormFactor::DESKTOP)
        : PanelStage(strings, {.width = aWidth,
                               .height = aHeight,
                               .formFactor = aFormFactor,
                               .snapshotFolder = "screens",
                               .gameFonts = true,
                               .icons = [](const std::string& aName)
                               { return assetPicture("media/" + aName + ".png"); }})
    {
        root().setRootView(std::make_shared<zarvogui::View>());
        frames(2);
    }

    // Frames until nothing slides.
    void settle()
    {
        frames(2);
        for (int i = 0; i < 200 && root().sliding(); ++i)
        {
            frames();
        }
        frames(2);
    }
    zarvogui::View* top() { return root().topView(); }

    // The texts of every label below aNode, button captions among them, in tree order.
    static std::vector<std::string> texts(platform::Node& aNode)
    {
        std::vector<std::string> shown;
        for (const auto* label : findAll<zarvogui::Label>(aNode))
        {
            shown.push_back(label->text());
        }
        return shown;
    }

    // A drag from one stage point to another in steps, then the release.
    void drag(platform::Point aFrom, platform::Point aTo, bool aRelease = true)
    {
        headless().moveTo(aFrom);
        headless().press(aFrom);
        frames();
        for (int step = 1; step <= 10; ++step)
        {
            headless().moveTo({aFrom.x + (aTo.x - aFrom.x) * step / 10, aFrom.y + (aTo.y - aFrom.y) * step / 10});
            frames();
        }
        if (aRelease)
        {
            headless().release(aTo);
            frames();
        }
    }
    // Opens a drop-down list and picks a row of it, as the player does.
    void pick(zarvogui::DropDownButton& aList, std::size_t aRow)
    {
        click(aList);
        frames(2);
        ASSERT_NE(aList.popup(), nullptr);
        const auto rows = findAll<zarvogui::ListRow>(*aList.popup());
        ASSERT_LT(aRow, rows.size());
        click(*rows[aRow]);
        frames(2);
    }
    // Scrolls the top view's body so that a node is in view.
    void reveal(const platform::Node& aNode)
    {
        if (auto* view = top(); view != nullptr && view->scrollPane() != nullptr && view->scrollPane()->content())
        {
            const platform::Rectangle area = aNode.bounds(*view->scrollPane()->content());
            view->scrollPane()->scrollRectIntoView(area);
            frames(2);
        }
    }

    // Waits for picture files to be read and decoded.
    void deliverPictures(int aFrames = 30) { frames(aFrames); }

    // The host as the screens hold it (the stage keeps it alive).
    std::shared_ptr<ScreenHost> shared() { return std::shared_ptr<ScreenHost>(&host, [](ScreenHost*) {}); }
};

} // namespace vuzadureza::tavrin::gui::testing
