#pragma once

// The panels that pop up over the game, run on a headless stage under a manual
// clock: the toolkit's colours and fonts as the application sets them, the
// embedded language files behind a service that records every id looked up,
// the dialogs' pictures from the asset folder, helpers that find controls in
// the display tree, press them and write PNG snapshots to
// build/test-output/dialogs/.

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

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi::testing {

// The game's language service, recording the ids it is asked for.
class RecordingStrings final : public Strings
{
public:
    RecordingStrings() : mTexts(XmlStrings::embeddedFiles(), {"en"}) {}

    std::string get(std::string_view aId) const override
    {
        mAsked.insert(std::string(aId));
        return mTexts.get(aId);
    }
    std::string language() const override { return mTexts.language(); }
    void setLanguage(std::string_view aName) override { mTexts.setLanguage(aName); }

    const std::set<std::string>& asked() const { return mAsked; }

    // Every id asked for that some file lacks or holds empty, with the language.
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
                // Joining numbered paragraphs asks for the first number past the last.
                if (endOfParagraphs(id))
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

class DialogStage
{
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    DialogStage() : mStage(WIDTH, HEIGHT)
    {
        namespace zarvogui = util::zarvogui;
        mSaved = {zarvogui::Label::sFont, zarvogui::Label::sBoldFont, zarvogui::Label::sColor,
                  zarvogui::Button::sBaseColor, zarvogui::Button::sAccentColor, zarvogui::Popup::sBaseColor};
        zarvogui::Label::sFont = "DejaVu Sans";
        zarvogui::Label::sBoldFont = "DejaVu Sans";
        zarvogui::Label::sColor = 0x000000;
        zarvogui::Button::sBaseColor = 0x808080;
        zarvogui::Button::sAccentColor = 0x0288D1;
        zarvogui::Popup::sBaseColor = 0x808080;
        zarvogui::IconButton::setPictureLookup([](const std::string& aName) {
            return aName == "rummi" ? assetPicture("rummi.png") : assetPicture("media/" + aName + ".png");
        });
        FormGroup::setTexts(&strings);
        mStage.startUp();
    }

    ~DialogStage()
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
    }

    util::zarvogui::ToolkitStage<>& stage() { return mStage; }
    util::zarvogui::Application& root() { return mStage.root(); }
    platform::HeadlessStage& headless() { return mStage.headless(); }
    void frames(int aCount = 1) { mStage.frames(aCount); }

    // The popups on the root's stack.
    std::size_t popups() const { return mStage.sharedRoot()->popups().size(); }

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
        for (const auto* label : findAll<util::zarvogui::Label>(aNode))
        {
            // Button captions are found as their buttons.
            if (dynamic_cast<const util::zarvogui::Button*>(label->parent()) == nullptr)
            {
                shown.push_back(label->text());
            }
        }
        return shown;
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
    // How the player answers a dialog: Escape, or a press on its button.
    enum class Answer
    {
        ESCAPE,
        BUTTON
    };
    void answer(Answer aAnswer, const platform::Node& aButton)
    {
        if (aAnswer == Answer::ESCAPE)
        {
            escape();
        }
        else
        {
            click(aButton);
        }
    }
    static const char* name(Answer aAnswer) { return aAnswer == Answer::ESCAPE ? "escape" : "button"; }

    void escape()
    {
        headless().stage().injectKeyDown(platform::KeyCode::ESCAPE);
        frames();
    }
    // The frame's colour at a point of the stage, without alpha.
    std::uint32_t colourAt(double aX, double aY) { return headless().pixel(int(aX), int(aY)) & 0xFFFFFF; }
    // Frame (just inside the popup's edge) and background (just inside the frame) of a popup.
    std::uint32_t frameColour(const util::zarvogui::Popup& aPopup)
    {
        const platform::Rectangle area = aPopup.bounds(headless().stage());
        return colourAt(area.x + 1, area.y + area.height / 2);
    }
    std::uint32_t backgroundColour(const util::zarvogui::Popup& aPopup)
    {
        const platform::Rectangle area = aPopup.bounds(headless().stage());
        return colourAt(area.x + util::zarvogui::Popup::borderSize() + 2, area.y + area.height - 
                        util::zarvogui::Popup::borderSize() - 2);
    }

    bool snapshot(const std::string& aName)
    {
        frames(2);
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "dialogs";
        std::filesystem::create_directories(folder);
        return headless().writePng(folder / (aName + ".png"));
    }

    RecordingStrings strings;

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
    };
    Defaults mSaved;
    util::zarvogui::ToolkitStage<> mStage;
};

} // namespace vuzadureza::tavrin::rummi::testing
