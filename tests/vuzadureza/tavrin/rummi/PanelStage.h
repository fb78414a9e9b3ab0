#pragma once

// What the tests of screens and dialogs share: the game's language service
// recording every id looked up, the built asset pictures, and a headless stage
// under a manual clock with the toolkit's colours and fonts as the application
// sets them, helpers that find controls in the display tree and press them, and
// PNG snapshots to a folder of build/test-output/.

#include "../../../platform/GameFonts.h"
#include "../util/zarvogui/ToolkitStage.h"
#include "platform/display/KeyCode.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi::testing {

// The game's language service, recording the ids it is asked for; hidden ids read as missing.
class RecordingStrings final : public Strings
{
public:
    RecordingStrings() : mTexts(XmlStrings::embeddedFiles(), {"en"}) {}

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
        const XmlStrings::Files files = XmlStrings::embeddedFiles();
        for (std::size_t index = 0; index < files.size(); ++index)
        {
            const std::vector<std::string> ids = XmlStrings::ids(files[index]);
            XmlStrings only(files, {});
            only.setLanguage(XmlStrings::LANGUAGES[index].name);
            for (const std::string& id : mAsked)
            {
                if (endOfParagraphs(id) || id == Strings::TRANSLATOR_ID)
                {
                    continue;
                }
                if (std::find(ids.begin(), ids.end(), id) == ids.end() || only.get(id).empty())
                {
                    gaps.push_back(std::string(XmlStrings::LANGUAGES[index].code) + ": " + id);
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

    XmlStrings mTexts;
    mutable std::set<std::string> mAsked;
};

// A picture of the built asset folder.
inline platform::Picture assetPicture(const std::string& aFile)
{
    std::ifstream in(std::filesystem::path(RUMMI_ASSET_DIR) / aFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::PictureCodec::decode(bytes).picture;
}

// The recording language service, as a base listed before PanelStage, so that it is made
// before the stage and outlives it.
struct StageTexts
{
    RecordingStrings strings;
};

// A headless stage whose toolkit looks as in the game; the class-wide defaults are put back
// when it goes.
class PanelStage
{
public:
    static constexpr std::uint32_t ACCENT = 0x0288D1;

    struct Setup
    {
        int width = 1280;
        int height = 720;
        util::zarvogui::FormFactor formFactor = util::zarvogui::FormFactor::DESKTOP;
        // The folder below build/test-output/ that snapshots go to.
        std::string snapshotFolder;
        // The game's own font files registered before the stage starts.
        bool gameFonts = false;
        util::zarvogui::IconButton::PictureLookup icons;
    };

    PanelStage(Strings& aTexts, const Setup& aSetup)
        : mStage(aSetup.width, aSetup.height, aSetup.formFactor), mSnapshotFolder(aSetup.snapshotFolder)
    {
        namespace zarvogui = util::zarvogui;
        if (aSetup.gameFonts)
        {
            platform::test::useGameFonts();
        }
        mSaved = {zarvogui::Label::sFont, zarvogui::Label::sBoldFont, zarvogui::Label::sColor,
                  zarvogui::Button::sBaseColor, zarvogui::Button::sAccentColor, zarvogui::Popup::sBaseColor,
                  zarvogui::Widget::unit()};
        zarvogui::Label::sFont = "DejaVu Sans";
        zarvogui::Label::sBoldFont = "DejaVu Sans";
        zarvogui::Label::sColor = 0x000000;
        zarvogui::Button::sBaseColor = 0x808080;
        zarvogui::Button::sAccentColor = ACCENT;
        zarvogui::Popup::sBaseColor = 0x808080;
        zarvogui::IconButton::setPictureLookup(aSetup.icons);
        FormGroup::setTexts(&aTexts);
        mStage.startUp();
    }

    ~PanelStage()
    {
        namespace zarvogui = util::zarvogui;
        zarvogui::IconButton::setPictureLookup({});
        FormGroup::setTexts(nullptr);
        zarvogui::Label::sFont = mSaved.font;
        zarvogui::Label::sBoldFont = mSaved.boldFont;
        zarvogui::Label::sColor = mSaved.color;
        zarvogui::Button::sBaseColor = mSaved.buttonBase;
        zarvogui::Button::sAccentColor = mSaved.accent;
        zarvogui::Popup::sBaseColor = mSaved.popupBase;
        zarvogui::Widget::setUnit(mSaved.unit);
    }

    PanelStage(const PanelStage&) = delete;
    PanelStage& operator=(const PanelStage&) = delete;

    util::zarvogui::ToolkitStage<>& stage() { return mStage; }
    const util::zarvogui::ToolkitStage<>& stage() const { return mStage; }
    util::zarvogui::Application& root() { return mStage.root(); }
    platform::HeadlessStage& headless() { return mStage.headless(); }
    void frames(int aCount = 1) { mStage.frames(aCount); }

    // Every node of a type below aNode, in tree order.
    template <typename T> static std::vector<T*> findAll(platform::Node& aNode)
    {
        std::vector<T*> found;
        collect(aNode, found);
        return found;
    }
    static util::zarvogui::Label* labelOf(platform::Node& aNode, const std::string& aText)
    {
        for (auto* label : findAll<util::zarvogui::Label>(aNode))
        {
            if (label->text() == aText)
            {
                return label;
            }
        }
        return nullptr;
    }
    static util::zarvogui::Button* button(platform::Node& aNode, const std::string& aCaption)
    {
        for (auto* found : findAll<util::zarvogui::Button>(aNode))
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
    void escape()
    {
        headless().stage().injectKeyDown(platform::KeyCode::ESCAPE);
        frames();
    }
    // The frame's colour at a point of the stage, without alpha.
    std::uint32_t colourAt(double aX, double aY) { return headless().pixel(int(aX), int(aY)) & 0xFFFFFF; }

    bool snapshot(const std::string& aName)
    {
        frames(2);
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / mSnapshotFolder;
        std::filesystem::create_directories(folder);
        return headless().writePng(folder / (aName + ".png"));
    }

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

    // The toolkit's class-wide defaults before the test, put back after it.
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
    util::zarvogui::ToolkitStage<> mStage;
    std::string mSnapshotFolder;
};

} // namespace vuzadureza::tavrin::rummi::testing
