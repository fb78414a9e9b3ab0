#pragma once

// The help, about, settings and picker screens run on a headless stage under a
// manual clock: the toolkit's colours and fonts as the application sets them,
// the embedded language files behind a service that records every id looked up
// (and can hide ids), a host whose settings live in a real store file of the
// test's own storage folder, whose card-design previews are files the test
// writes there, whose theme is the game's theme on a catalogue the test answers,
// and whose pictures are the built assets. Helpers find controls in the display
// tree, press them and write PNG snapshots to build/test-output/screens/.

#include "../theme/FakeThemeHost.h"
#include "../util/ScratchFolder.h"
#include "../util/zarvogui/ToolkitStage.h"
#include "platform/GameFonts.h"
#include "platform/display/KeyCode.h"
#include "platform/picture/PictureCodec.h"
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

// The game's language service, recording the ids it is asked for; hidden ids read as missing.
class RecordingStrings final : public rummi::Strings
{
public:
    RecordingStrings() : mTexts(rummi::XmlStrings::embeddedFiles(), {"en"}) {}

    std::string get(std::string_view aId) const override
    {
        mAsked.insert(std::string(aId));
        return hidden.contains(std::string(aId)) ? std::string() : mTexts.get(aId);
    }
    std::vector<std::string> languages() const override { return mTexts.languages(); }
    std::string language() const override { return mTexts.language(); }
    void setLanguage(std::string_view aName) override { mTexts.setLanguage(aName); }

    const std::set<std::string>& asked() const { return mAsked; }
    std::set<std::string> hidden;

    // Every id asked for that some language file lacks or holds empty ("translator" may be empty).
    std::vector<std::string> missing() const
    {
        std::vector<std::string> gaps;
        const rummi::XmlStrings::Files files = rummi::XmlStrings::embeddedFiles();
        for (std::size_t index = 0; index < files.size(); ++index)
        {
            const std::vector<std::string> ids = rummi::XmlStrings::ids(files[index]);
            rummi::XmlStrings only(files, {});
            only.setLanguage(rummi::XmlStrings::LANGUAGES[index].name);
            for (const std::string& id : mAsked)
            {
                if (endOfParagraphs(id) || id == rummi::Strings::TRANSLATOR_ID)
                {
                    continue;
                }
                if (std::find(ids.begin(), ids.end(), id) == ids.end() || only.get(id).empty())
                {
                    gaps.push_back(std::string(rummi::XmlStrings::LANGUAGES[index].code) + ": " + id);
                }
            }
        }
        return gaps;
    }

private:
    // Joining numbered paragraphs asks for the first number past the last.
    bool endOfParagraphs(const std::string& aId) const
    {
        const std::size_t dot = aId.rfind('.');
        return dot != std::string::npos && dot + 1 < aId.size() &&
               aId.find_first_not_of("0123456789", dot + 1) == std::string::npos && mTexts.get(aId).empty();
    }

    rummi::XmlStrings mTexts;
    mutable std::set<std::string> mAsked;
};

// A picture of the built asset folder.
inline platform::Picture assetPicture(const std::string& aFile)
{
    std::ifstream in(std::filesystem::path(RUMMI_ASSET_DIR) / aFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::PictureCodec::decode(bytes).picture;
}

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

class ScreenStage
{
public:
    explicit ScreenStage(int aWidth = 1280, int aHeight = 720,
                         zarvogui::FormFactor aFormFactor = zarvogui::FormFactor::DESKTOP)
        : mStage(aWidth, aHeight, aFormFactor)
    {
        platform::test::useGameFonts();
        mSaved = {zarvogui::Label::sFont, zarvogui::Label::sBoldFont, zarvogui::Label::sColor,
                  zarvogui::Button::sBaseColor, zarvogui::Button::sAccentColor, zarvogui::Popup::sBaseColor,
                  zarvogui::Widget::unit()};
        zarvogui::Label::sFont = "DejaVu Sans";
        zarvogui::Label::sBoldFont = "DejaVu Sans";
        zarvogui::Label::sColor = 0x000000;
        zarvogui::Button::sBaseColor = 0x808080;
        zarvogui::Button::sAccentColor = ACCENT;
        zarvogui::Popup::sBaseColor = 0x808080;
        zarvogui::IconButton::setPictureLookup([](const std::string& aName)
                                               { return assetPicture("media/" + aName + ".png"); });
        rummi::FormGroup::setTexts(&strings);
        mStage.startUp();
        mStage.root().setRootView(std::make_shared<zarvogui::View>());
        frames(2);
    }

    ~ScreenStage()
    {
        zarvogui::IconButton::setPictureLookup({});
        rummi::FormGroup::setTexts(nullptr);
        zarvogui::Label::sFont = mSaved.font;
        zarvogui::Label::sBoldFont = mSaved.boldFont;
        zarvogui::Label::sColor = mSaved.color;
        zarvogui::Button::sBaseColor = mSaved.buttonBase;
        zarvogui::Button::sAccentColor = mSaved.accent;
        zarvogui::Popup::sBaseColor = mSaved.popupBase;
        zarvogui::Widget::setUnit(mSaved.unit);
    }

    static constexpr std::uint32_t ACCENT = 0x0288D1;

    zarvogui::Application& root() { return mStage.root(); }
    platform::HeadlessStage& headless() { return mStage.headless(); }
    void frames(int aCount = 1) { mStage.frames(aCount); }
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

    // Every node of a type below aNode, in tree order.
    template <typename T> static std::vector<T*> findAll(platform::Node& aNode)
    {
        std::vector<T*> found;
        collect(aNode, found);
        return found;
    }
    static std::vector<std::string> texts(platform::Node& aNode)
    {
        std::vector<std::string> shown;
        for (const auto* label : findAll<zarvogui::Label>(aNode))
        {
            shown.push_back(label->text());
        }
        return shown;
    }
    static zarvogui::Label* labelOf(platform::Node& aNode, const std::string& aText)
    {
        for (auto* label : findAll<zarvogui::Label>(aNode))
        {
            if (label->text() == aText)
            {
                return label;
            }
        }
        return nullptr;
    }
    static zarvogui::Button* button(platform::Node& aNode, const std::string& aCaption)
    {
        for (auto* found : findAll<zarvogui::Button>(aNode))
        {
            if (found->labelText() == aCaption)
            {
                return found;
            }
        }
        return nullptr;
    }

    // A press and release at the centre of a node, as the player makes it.
    void click(const platform::Node& aNode)
    {
        const platform::Rectangle area = aNode.bounds(headless().stage());
        headless().click({area.x + area.width / 2, area.y + area.height / 2});
        frames();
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
    void escape()
    {
        headless().stage().injectKeyDown(platform::KeyCode::ESCAPE);
        frames();
    }
    std::uint32_t colourAt(double aX, double aY) { return headless().pixel(int(aX), int(aY)) & 0xFFFFFF; }

    bool snapshot(const std::string& aName)
    {
        frames(2);
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        return headless().writePng(folder / (aName + ".png"));
    }

    // Waits for picture files to be read and decoded.
    void deliverPictures(int aFrames = 30) { frames(aFrames); }

    // The host as the screens hold it (the stage keeps it alive).
    std::shared_ptr<ScreenHost> shared() { return std::shared_ptr<ScreenHost>(&host, [](ScreenHost*) {}); }

    util::ScratchFolder scratch;
    RecordingStrings strings;
    FakeHost host{strings};

private:
    template <typename T> static void collect(platform::Node& aNode, std::vector<T*>& aFound)
    {
        if (auto* match = dynamic_cast<T*>(&aNode))
        {
            aFound.push_back(match);
        }
        if (auto* container = dynamic_cast<platform::Container*>(&aNode))
        {
            for (std::size_t i = 0; i < container->numChildren(); ++i)
            {
                collect(*container->childAt(i), aFound);
            }
        }
    }

    struct Defaults
    {
        std::string font;
        std::string boldFont;
        std::uint32_t color = 0;
        std::uint32_t buttonBase = 0;
        std::uint32_t accent = 0;
        std::uint32_t popupBase = 0;
        double unit = 16;
    };
    Defaults mSaved;
    zarvogui::ToolkitStage<> mStage;
};

} // namespace vuzadureza::tavrin::gui::testing
