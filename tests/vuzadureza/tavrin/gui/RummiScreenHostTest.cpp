/*
 * Runs the help, settings and about screens on a started application and checks that they and
 * RummiScreenHost use its services, system facts and store. SetUp starts the application for each
 * test. A pushed view slides in, so settle() runs before a test takes the top view and works its
 * controls. Switches are changed by clicks, and the results are read from the live settings and
 * then from the store file.
 */
#include "vuzadureza/tavrin/gui/RummiScreenHost.h"

#include "../rummi/StartedRummi.h"
#include "../util/ScratchFolder.h"
#include "platform/system/SystemInfo.h"
#include "vuzadureza/tavrin/gui/AboutDialog.h"
#include "vuzadureza/tavrin/gui/HelpView.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::Rummi;
using rummi::startup::FolderPlatform;
using rummi::startup::Started;

// The running application with its stand-in screens: the help, settings and about
// screens are shown on its own services.
class RummiScreenHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<Started>(Started::Screens::STAND_IN);
        app->openGate();
        rummi = app->rummi;
    }

    void frames(int aCount = 1) { app->headless.runFrames(aCount); }
    // Frames until no view slides.
    void settle()
    {
        // These frames give a slide time to begin; without them sliding() could still be false and
        // the loop would end at once. The limit of 200 keeps an endless slide from hanging the
        // test.
        frames(2);
        for (int i = 0; i < 200 && rummi->sliding(); ++i)
        {
            frames();
        }
        frames(2);
    }
    void click(const platform::Node& aNode)
    {
        // Nothing here checks that the node is in view, so a control inside a scroll pane has to
        // be scrolled into view before the click.
        const platform::Rectangle area = aNode.bounds(app->headless.stage());
        app->headless.click({area.x + area.width / 2, area.y + area.height / 2});
        frames();
    }

    // Declared in order of need: the platform is built on the folder, and both outlive the
    // application.
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<FolderPlatform>(scratch.root() / "application")};
    std::unique_ptr<Started> app;
    std::shared_ptr<Rummi> rummi;
};

TEST_F(RummiScreenHostTest, TheHostAnswersWithTheApplicationsServices)
{
    RummiScreenHost host(*rummi);
    EXPECT_EQ(&host.settings(), &rummi->settings());
    EXPECT_EQ(&host.strings(), &rummi->strings());
    EXPECT_EQ(&host.cardSets(), &rummi->cardSets());
    EXPECT_TRUE(host.desktop());
    const SystemFacts facts = host.systemFacts();
    EXPECT_EQ(facts.osName, platform::SystemInfo::osName());
    EXPECT_GT(facts.screenWidth, 0);
    EXPECT_GT(facts.screenHeight, 0);
    // The number is set on the application's storage and not through the host, so the answers show
    // that the host reads it afresh: 0 gives false, 4 gives true, and resetTips() brings it back
    // to 0.
    rummi->storage().setShownTips(0);
    EXPECT_FALSE(host.anyTipShown());
    rummi->storage().setShownTips(4);
    EXPECT_TRUE(host.anyTipShown());
    host.resetTips();
    EXPECT_EQ(rummi->storage().shownTips(), 0);
}

TEST_F(RummiScreenHostTest, TheGameViewsHelpKeyOpensTheHelpScreen)
{
    rummi->showHelp();
    settle();
    auto* help = dynamic_cast<HelpView*>(rummi->topView());
    ASSERT_NE(help, nullptr);
    // The count is exact, so adding or removing a help item means changing it here.
    EXPECT_EQ(help->itemRows().size(), 19U);
}

TEST_F(RummiScreenHostTest, TheSettingsScreenWritesTheApplicationsStoreWhenLeft)
{
    // A start value other than 0 is needed, or the final check for 0 would pass without the tips
    // switch doing anything.
    rummi->storage().setShownTips(255);
    // Kept so that the checks compare with the opposite of the start value and hold whatever the
    // default is.
    const bool sound = rummi->settings().sound();
    // As the menu bar opens it.
    rummi->screens().showSettings();
    settle();
    auto* view = dynamic_cast<SettingsView*>(rummi->topView());
    ASSERT_NE(view, nullptr);
    // The bounds are taken relative to the pane's content, the space in which the pane scrolls,
    // not relative to the stage.
    view->scrollPane()->scrollRectIntoView(view->soundSwitch()->bounds(*view->scrollPane()->content()));
    frames(2);
    click(*view->soundSwitch());
    frames(20);
    // The sound setting changes while the screen is still open; the store file is checked only
    // after the screen has been left.
    EXPECT_EQ(rummi->settings().sound(), !sound);
    view->scrollPane()->scrollRectIntoView(view->tipsSwitch()->bounds(*view->scrollPane()->content()));
    frames(2);
    click(*view->tipsSwitch());
    frames(20);
    rummi->popView();
    settle();
    EXPECT_EQ(rummi->storage().shownTips(), 0) << "the tips are shown again";
    // A second Storage and Settings, tied to each other, read the file from disk, so the values
    // cannot come from the running application's objects. The settings are attached and the file
    // loaded before restore() fills them.
    rummi::Storage again;
    rummi::Settings read(&again);
    again.setSettings(&read);
    again.load();
    again.restore();
    EXPECT_EQ(read.sound(), !sound) << "the store file was written when the screen was left";
    EXPECT_EQ(again.shownTips(), 0);
}

TEST_F(RummiScreenHostTest, TheAboutBoxShowsThisSystemsFacts)
{
    // As the menu bar's help bubble opens it.
    rummi->screens().showAbout();
    frames(3);
    ASSERT_FALSE(rummi->popups().empty());
    // One label must hold this whole text: the field's caption, the system's name and the
    // architecture, joined by single spaces, as in a caption followed by "Linux x86_64".
    const std::string system = rummi::FormGroup::fieldLabel(AboutDialog::SYSTEM_ID) + " " +
                               platform::SystemInfo::osName() + " " + platform::SystemInfo::architecture();
    bool found = false;
    for (std::size_t i = 0; i < rummi->popups().size(); ++i)
    {
        // Searches the popup's tree with a stack of nodes still to visit. The raw pointers stay
        // valid because the popup keeps its nodes and no frame runs during the search.
        std::vector<platform::Node*> open{rummi->popups()[i].get()};
        while (!open.empty() && !found)
        {
            platform::Node* node = open.back();
            open.pop_back();
            if (auto* label = dynamic_cast<util::zarvogui::Label*>(node); label != nullptr)
            {
                // Assigned for every label met, so both loops rely on the !found test above: a
                // later label would otherwise set a match back to false.
                found = label->text() == system;
            }
            if (auto* container = dynamic_cast<platform::Container*>(node))
            {
                for (std::size_t c = 0; c < container->numChildren(); ++c)
                {
                    open.push_back(container->childAt(c));
                }
            }
        }
    }
    EXPECT_TRUE(found) << system;
}

} // namespace
} // namespace vuzadureza::tavrin::gui
