#pragma once

// The application on a headless stage with the built pictures and the real language files, its
// language service recording every id looked up (the recording service of the other screens'
// tests), and the helpers the screen tests share: finding nodes in the display tree, pressing and
// dragging controls through the stage, and writing snapshots.

#include "../rummi/StartedRummi.h"
#include "../util/ScratchFolder.h"
#include "ScreenStage.h"
#include "platform/display/Container.h"
#include "platform/display/Event.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui::testing {

using rummi::startup::Events;

// The application, started on the storage folder of the running test.
class ScreenApp
{
public:
    // The screens the application opens itself: ones that only record, or the stand-ins.
    enum class Screens
    {
        RECORDING,
        STAND_IN
    };

    explicit ScreenApp(int aWidth = 1280, int aHeight = 720, Screens aScreens = Screens::RECORDING)
        : headless(aWidth, aHeight)
    {
        rummi::Rummi::Parts parts = rummi::Rummi::Parts::defaults();
        parts.strings = [this]
        {
            auto made = std::make_unique<RecordingStrings>();
            strings = made.get();
            return made;
        };
        if (aScreens == Screens::RECORDING)
        {
            parts.screens = [this](rummi::Rummi&)
            { return std::make_unique<rummi::startup::RecordingScreens>(events); };
        }
        parts.dialogs = [this](rummi::Rummi&) { return std::make_unique<rummi::startup::RecordingDialogs>(events); };
        parts.theme = [](rummi::Rummi&) { return std::make_unique<rummi::startup::SilentTheme>(); };
        parts.cardSet = [](const std::string&) { return std::make_unique<rummi::startup::BlankCardset>(); };
        rummi = std::make_shared<rummi::Rummi>(std::make_unique<util::zarvogui::ZarvoSplashScreen>(), std::move(parts));
        headless.stage().addChild(rummi);
        for (int i = 0; i < 30 && !(rummi->readySet() & rummi::Rummi::READY_VIEW); ++i)
        {
            frames();
        }
        rummi->markReady(rummi::Rummi::READY_THEME);
        rummi->markReady(rummi::Rummi::READY_CARDS);
        frames(3);
    }
    ~ScreenApp()
    {
        if (rummi)
        {
            rummi->removeFromParent();
        }
    }

    // Frames at 60 a second on the stage's manual clock.
    void frames(int aCount = 1)
    {
        for (int i = 0; i < aCount; ++i)
        {
            headless.clock().advance(17);
            headless.stage().runFrame();
        }
    }
    // Pushes a view and runs the frames until it has slid in and is active.
    void push(std::shared_ptr<util::zarvogui::View> aView)
    {
        rummi->pushView(aView);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 120 && rummi->sliding(); ++i)
        {
            frames();
        }
        frames(2);
    }

    platform::Point centre(const platform::Node& aNode)
    {
        const platform::Rectangle box = aNode.bounds(headless.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // A press goes only where the player could reach: on the stage, on a node that is shown.
    void click(const platform::Node& aNode)
    {
        const platform::Point at = centre(aNode);
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < headless.stage().stageWidth() &&
                    at.y < headless.stage().stageHeight())
            << "pressed outside the stage at " << at.x << ", " << at.y;
        headless.click(at);
        frames();
    }
    // Drags a slider's thumb to the spot of a value.
    void drag(util::zarvogui::Slider& aSlider, double aValue)
    {
        const platform::Rectangle box = aSlider.bounds(headless.stage());
        const double thumb = aSlider.thumbSize();
        const double share = (aValue - aSlider.minimum()) / (aSlider.maximum() - aSlider.minimum());
        const platform::Point from = centre(aSlider.thumb());
        EXPECT_TRUE(from.y >= 0 && from.y < headless.stage().stageHeight()) << "the slider is off the stage";
        const platform::Point to{box.x + thumb / 2 + share * (aSlider.layoutWidth() - thumb), from.y};
        headless.press(from);
        frames();
        headless.moveTo(to);
        frames();
        headless.release(to);
        frames();
    }
    // Opens a drop-down and picks the item of that text.
    void pick(util::zarvogui::DropDownButton& aButton, const std::string& aText)
    {
        click(aButton);
        ASSERT_TRUE(aButton.popup() && aButton.popup()->shown());
        auto item = findLabel(*aButton.popup(), aText);
        ASSERT_NE(item, nullptr) << aText;
        click(*item);
        frames(2);
    }
    void key(int aKeyCode)
    {
        rummi->onKeyDown(aKeyCode);
        frames();
    }
    // Scrolls a pane so that a node inside it is in view.
    void reveal(util::zarvogui::ScrollPane& aPane, const platform::Node& aNode)
    {
        const platform::Rectangle box = aNode.bounds(*aPane.content());
        aPane.scrollIntoView(box.x, box.y, box.width, box.height);
        frames();
    }

    // Every node below aRoot of a type that passes the test, in display order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> findAll(const platform::Node& aRoot,
                                                   const std::function<bool(const T&)>& aTest = {})
    {
        std::vector<std::shared_ptr<T>> found;
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& aNode)
        {
            for (const std::shared_ptr<platform::Node>& child : aNode.childNodes())
            {
                if (auto typed = std::dynamic_pointer_cast<T>(child); typed && (!aTest || aTest(*typed)))
                {
                    found.push_back(typed);
                }
                walk(*child);
            }
        };
        walk(aRoot);
        return found;
    }
    static std::shared_ptr<util::zarvogui::Label> findLabel(const platform::Node& aRoot, const std::string& aText)
    {
        auto found = findAll<util::zarvogui::Label>(
            aRoot, [&](const util::zarvogui::Label& aLabel) { return aLabel.text() == aText; });
        return found.empty() ? nullptr : found.front();
    }
    static bool onStage(const platform::Node& aNode)
    {
        return aNode.stage() != nullptr;
    }

    // Writes the last frame to the test output folder.
    void snapshot(const std::string& aName)
    {
        frames();
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(headless.writePng(folder / (aName + ".png"))) << aName;
    }

    platform::HeadlessStage headless;
    Events events;
    RecordingStrings* strings = nullptr;
    std::shared_ptr<rummi::Rummi> rummi;
};

// A test on the application whose application folder is the built asset folder.
class ScreensTest : public ::testing::Test
{
protected:
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<rummi::startup::FolderPlatform>(RUMMI_ASSET_DIR)};
};

// Every id looked up has a text in each of the five language files.
inline void expectInEveryLanguage(const std::set<std::string>& aIds)
{
    const rummi::XmlStrings::Files files = rummi::XmlStrings::embeddedFiles();
    for (std::size_t index = 0; index < files.size(); ++index)
    {
        const std::vector<std::string> listed = rummi::XmlStrings::ids(files[index]);
        const std::set<std::string> ids(listed.begin(), listed.end());
        for (const std::string& id : aIds)
        {
            EXPECT_TRUE(ids.contains(id)) << rummi::XmlStrings::LANGUAGES[index].name << " lacks " << id;
        }
    }
}

} // namespace vuzadureza::tavrin::gui::testing
