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
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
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

    // What a list's label function drew for row aIndex: the row's widest child, or null.
    static const platform::Node* drawnRow(const util::zarvogui::ListBox& aList, std::size_t aIndex)
    {
        const util::zarvogui::ListRow* listRow = aList.rowAt(aIndex);
        if (listRow == nullptr)
        {
            return nullptr;
        }
        const platform::Node* drawn = nullptr;
        for (const std::shared_ptr<platform::Node>& child : listRow->childNodes())
        {
            if (drawn == nullptr || child->width() > drawn->width())
            {
                drawn = child.get();
            }
        }
        return drawn;
    }

    // A window of that size, laid out.
    void resize(int aWidth, int aHeight)
    {
        app->headless.stage().injectResize(aWidth, aHeight);
        settle();
    }

    // No two pieces of a drawn row (texts, level dots, badge, icons) cover each other, and none
    // runs past the row's right end.
    static void expectRowsClear(const util::zarvogui::ListBox& aList)
    {
        for (std::size_t i = 0; i < aList.length(); ++i)
        {
            const util::zarvogui::ListRow* listRow = aList.rowAt(i);
            if (listRow == nullptr)
            {
                continue;
            }
            const platform::Node* drawn = nullptr;
            double widest = 0;
            for (const std::shared_ptr<platform::Node>& child : listRow->childNodes())
            {
                if (child->width() > widest)
                {
                    widest = child->width();
                    drawn = child.get();
                }
            }
            ASSERT_NE(drawn, nullptr);
            std::vector<std::pair<std::string, platform::Rectangle>> pieces;
            const platform::Rectangle rowBounds = drawn->bounds(*drawn);
            for (const std::shared_ptr<platform::Node>& piece : drawn->childNodes())
            {
                const bool text = dynamic_cast<const util::zarvogui::Label*>(piece.get()) != nullptr;
                const bool icon = dynamic_cast<const util::zarvogui::IconButton*>(piece.get()) != nullptr;
                const bool dots = piece->name().rfind("level-", 0) == 0;
                if (!piece->visible() || !(text || icon || dots))
                {
                    continue;
                }
                platform::Rectangle bounds = piece->bounds(*drawn);
                if (text)
                {
                    // A text's field has an empty gutter around its glyphs.
                    const double gutter = platform::TextNode::GUTTER;
                    bounds = {bounds.x + gutter, bounds.y + gutter, bounds.width - 2 * gutter,
                              bounds.height - 2 * gutter};
                }
                const std::string name =
                    text ? dynamic_cast<const util::zarvogui::Label&>(*piece).text() : piece->name();
                EXPECT_LE(bounds.right(), rowBounds.right() + 2) << "row " << i << ": " << name;
                pieces.emplace_back(name, bounds);
            }
            for (std::size_t a = 0; a < pieces.size(); ++a)
            {
                for (std::size_t b = a + 1; b < pieces.size(); ++b)
                {
                    const platform::Rectangle both = pieces[a].second.intersected(pieces[b].second);
                    EXPECT_FALSE(both.width > 3 && both.height > 3)
                        << "row " << i << ": " << pieces[a].first << " covers " << pieces[b].first;
                }
            }
        }
    }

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
