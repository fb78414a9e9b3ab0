#pragma once

// The application with the game's screens on a headless stage, on the pictures
// of the build's asset folder, with helpers that find controls in the display
// tree, press them and write snapshots.

#include "../rummi/StartedRummi.h"
#include "../util/ScratchFolder.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui::menutest {

// A desktop or a phone whose application folder is the build's asset folder.
class AssetPlatform final : public Platform
{
public:
    explicit AssetPlatform(bool aMobile) : mMobile(aMobile) {}
    bool isMobile() const override { return mMobile; }
    platform::Folder appFolder() const override { return platform::Folder(std::filesystem::path(RUMMI_ASSET_DIR)); }

private:
    bool mMobile;
};

enum class Device
{
    DESKTOP,
    PHONE
};

class MenuRun : public ::testing::Test
{
protected:
    // Tables to start with, made on a first run of the application and stored.
    void storeTables(const std::vector<std::shared_ptr<rummi::Table>>& aTables)
    {
        app.reset();
        rummi::startup::Started first;
        for (const auto& listed : first.rummi->tableList().tables())
        {
            first.rummi->tableList().remove(listed.get());
        }
        for (const auto& table : aTables)
        {
            ASSERT_TRUE(first.rummi->tableList().add(table));
        }
        first.save();
    }

    // The application up to its first screen.
    void start(Device aDevice = Device::DESKTOP, const std::string& aLanguage = {})
    {
        app.reset();
        platformGuard.reset();
        platformGuard = std::make_unique<ScopedPlatform>(std::make_unique<AssetPlatform>(aDevice == Device::PHONE));
        app = std::make_unique<rummi::startup::Started>(rummi::startup::Started::Screens::GAME);
        if (aDevice == Device::PHONE)
        {
            app->headless.stage().injectResize(720, 1280);
        }
        if (!aLanguage.empty())
        {
            app->rummi->setLanguage(aLanguage);
        }
        app->openGate();
        for (int i = 0; i < 200 && !app->rummi->assets().ready(); ++i)
        {
            app->headless.runFrames();
        }
        settle();
    }

    // A window tall enough for every row of a page.
    void tallWindow()
    {
        app->headless.stage().injectResize(1280, 1400);
        settle();
    }

    void settle(int aFrames = 90) { app->headless.runFrames(aFrames); }

    rummi::Rummi& rummi() { return *app->rummi; }
    MainMenu* menu() { return dynamic_cast<MainMenu*>(app->rummi->topView()); }
    std::vector<std::shared_ptr<rummi::Table>> tables() { return app->rummi->tableList().tables(); }
    int rosterId(std::string_view aName) { return app->rummi->roster().idByName(aName); }

    // The first node of that name under aFrom, visible ones only.
    static platform::Node* find(const platform::Node& aFrom, std::string_view aName)
    {
        for (const std::shared_ptr<platform::Node>& child : aFrom.childNodes())
        {
            if (!child->visible())
            {
                continue;
            }
            if (child->name() == aName)
            {
                return child.get();
            }
            if (platform::Node* found = find(*child, aName))
            {
                return found;
            }
        }
        return nullptr;
    }
    platform::Node* findOnStage(std::string_view aName) { return find(app->headless.stage(), aName); }

    void click(const platform::Node& aNode, int aFrames = 90)
    {
        const platform::Rectangle bounds = aNode.bounds(app->headless.stage());
        app->headless.click({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        settle(aFrames);
    }
    void clickNamed(std::string_view aName, int aFrames = 90)
    {
        platform::Node* node = findOnStage(aName);
        ASSERT_NE(node, nullptr) << aName;
        click(*node, aFrames);
    }
    // The text of a callout's only button pressed, or a press far outside it.
    void pressOutside()
    {
        app->headless.click({3, 3});
        settle();
    }
    bool calloutShown() { return !util::zarvogui::Application::application()->popups().empty(); }

    void snapshot(const std::string& aName)
    {
        ASSERT_TRUE(
            app->headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / ("menu-" + aName + ".png")));
    }

    util::ScratchFolder scratch;
    std::unique_ptr<ScopedPlatform> platformGuard =
        std::make_unique<ScopedPlatform>(std::make_unique<AssetPlatform>(false));
    util::Random random{5};
    util::ScopedRandom scopedRandom{random};
    std::unique_ptr<rummi::startup::Started> app;
};

} // namespace vuzadureza::tavrin::gui::menutest
