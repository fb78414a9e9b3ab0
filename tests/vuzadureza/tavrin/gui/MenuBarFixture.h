/*
 * Drives a real menu bar through pointer input and reads back what it asked of its host.
 * MenuBarStage holds the toolkit stage, the fake host and the bar: a click lands at a control's
 * centre, the bar calls the host, and the host adds a word to one list that its screens object
 * writes to as well, so the order across both is kept. The host answers questions from plain
 * fields, so a test sets a field and calls changed() to tell the bar. start() has to come before
 * any click, because it attaches, initialises and places the bar.
 */
#pragma once

// A menu bar on a headless stage with a manual clock, on a host that records
// every command and whose state the test sets, placed as the game view places
// it: along the bottom in portrait, down the right side in landscape.

#include "../../../platform/GameFonts.h"
#include "../util/zarvogui/ToolkitStage.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/gui/MenuBarHost.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui::test {

using Calls = std::vector<std::string>;

// The game's own picture of that name from the build's asset folder.
inline platform::Picture assetPicture(std::string_view aName)
{
    const std::filesystem::path file = std::filesystem::path(RUMMI_ASSET_DIR) / rummi::Pictures::FOLDER /
                                       (std::string(aName) + std::string(rummi::Pictures::EXTENSION));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that can't be opened gives an empty vector, and the decoder is then
    // called with no bytes.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::PictureCodec::decode(bytes).picture;
}

// Writes into a list owned by the caller and held by reference, so that list has to live as long
// as this object.
class RecordingScreens final : public rummi::Screens
{
public:
    explicit RecordingScreens(Calls& aCalls) : calls(aCalls) {}
    void showMainMenu() override { calls.push_back("main menu"); }
    void showHelp() override { calls.push_back("help"); }
    void showGameInfo() override { calls.push_back("info"); }
    void showRules() override { calls.push_back("rules"); }
    void showSettings() override { calls.push_back("settings"); }
    void showAbout() override { calls.push_back("about"); }
    Calls& calls;
};

// Commands that change a setting store it as well as recording it, so the bar reads the new value
// the next time it asks. The others only record: undo(), for one, leaves the kinds as the test set
// them.
class FakeMenuBarHost final : public MenuBarHost
{
public:
    platform::Picture picture(std::string_view aName) const override { return assetPicture(aName); }
    std::string text(std::string_view aId) const override { return strings.get(aId); }
    std::string paragraphs(std::string_view aBaseId) const override { return strings.joinNumbered(aBaseId); }
    bool desktop() const override { return isDesktop; }
    // Keeps one listener by address and doesn't own it; a second call replaces the first.
    void listen(context::GameContext::Listener& aListener) override { listener = &aListener; }
    context::UndoHistory::Kinds undoKinds() override { return kinds; }
    bool inputBlocked() const override { return blocked; }
    bool humansTurn() const override { return humans; }
    bool gameRunning() const override { return running; }
    bool hasCurrentTable() const override { return table; }
    bool canHint() override { return hintPossible; }
    bool tableScrollable() const override { return scrollable; }
    void closeTable() override { calls.push_back("close table"); }
    void undo(std::string_view aKind) override { calls.push_back(std::string(aKind)); }
    void tidy() override { calls.push_back("tidy"); }
    void toggleOverview() override { calls.push_back("overview"); }
    void hint() override { calls.push_back("hint"); }
    rummi::Screens& screens() override { return recordingScreens; }
    bool hintConfirmed() const override { return confirmed; }
    void setHintConfirmed(bool aConfirmed) override
    {
        confirmed = aConfirmed;
        calls.push_back(aConfirmed ? "confirm hints" : "unconfirm hints");
    }
    int handSort() const override { return sort; }
    void setHandSort(int aHandSort) override
    {
        sort = aHandSort;
        calls.push_back("sort " + std::to_string(aHandSort));
    }
    void applySort() override { calls.push_back("apply sort"); }
    bool gapButtonsShown() const override { return gaps; }
    void toggleGapButtons() override
    {
        gaps = !gaps;
        calls.push_back("gap buttons");
    }
    void saveStore() override { calls.push_back("save"); }
    int zoomIndex() const override { return zoom; }
    // Overrides whatever scrollable value the test had set: index 4 turns it on, index 2 turns it
    // off. No changed event is sent from here, so a bar that follows the new size has to do so by
    // itself.
    void setZoomIndex(int aIndex) override
    {
        zoom = aIndex;
        // Large cards make this table scroll.
        scrollable = aIndex >= 3;
        calls.push_back("zoom " + std::to_string(aIndex));
    }

    // Sends the game context's changed event.
    void changed() const
    {
        // Before the bar has registered there is nobody to tell, and the event is dropped.
        if (listener != nullptr)
        {
            listener->contextEvent(context::Context::CHANGED);
        }
    }

    rummi::XmlStrings strings;
    Calls calls;
    // Shares the list above, so a table closed through the host and a menu opened through the
    // screens stay in order.
    RecordingScreens recordingScreens{calls};
    context::GameContext::Listener* listener = nullptr;
    // The starting values describe a human's turn in a running game with undo, redo, a hint and
    // scrolling all possible, so a test only has to set what it wants to take away.
    bool isDesktop = true;
    context::UndoHistory::Kinds kinds{context::UndoHistory::UNDO, context::UndoHistory::REDO};
    bool blocked = false;
    bool humans = true;
    bool running = true;
    bool table = true;
    bool hintPossible = true;
    bool scrollable = true;
    bool confirmed = false;
    int sort = 1;
    bool gaps = false;
    int zoom = 2;
};

// The bar on the root view of a stage of the given size and form factor.
class MenuBarStage
{
public:
    MenuBarStage(int aWidth, int aHeight, util::zarvogui::FormFactor aForm = util::zarvogui::FormFactor::DESKTOP)
        : stage(aWidth, aHeight, aForm)
    {
        platform::test::useGameFonts();
        // This is a static setting, so it is given a known value for every stage and doesn't
        // depend on what ran earlier.
        util::zarvogui::ScrollPane::setTouch(false);
        host.isDesktop = aForm == util::zarvogui::FormFactor::DESKTOP;
    }

    // Kept apart from the constructor so that a test can set host fields, such as the hand order,
    // before init() runs.
    void start()
    {
        stage.startUp();
        stage.root().setRootView(view);
        view->addChild(bar);
        bar->init();
        place();
        stage.frames();
    }

    // Where the game view puts the bar.
    void place()
    {
        // The preferred sizes read below come from this measurement, so it has to be first.
        bar->measure();
        const double width = stage.root().layoutWidth();
        const double height = stage.root().layoutHeight();
        // A square layout counts as landscape. At 720 by 1280 the bar gets the full width of 720
        // and its top edge sits at 1280 minus its preferred height.
        if (height > width)
        {
            bar->layout(width, bar->preferredHeight());
            bar->setPosition(0, height - bar->preferredHeight());
        }
        else
        {
            bar->layout(bar->preferredWidth(), height);
            bar->setPosition(width - bar->preferredWidth(), 0);
        }
    }

    platform::Point centre(const platform::Node& aNode)
    {
        const platform::Rectangle box = aNode.bounds(stage.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // Works on any node by its current bounds on the stage. Frames run after the click, so the
    // checks that follow see popups already opened or closed.
    void click(const platform::Node& aNode)
    {
        const platform::Point point = centre(aNode);
        stage.stage().injectPointerMove(point);
        stage.headless().click(point);
        stage.frames();
    }
    void click(MenuBar::Button aButton) { click(bar->button(aButton)); }
    // A click in the middle of a row of the bar's open list.
    void clickRow(std::size_t aIndex)
    {
        util::zarvogui::ListBox* list = bar->list();
        // A failed assertion here leaves only this helper; the calling test goes on to its next
        // line.
        ASSERT_NE(list, nullptr);
        util::zarvogui::ListRow* row = list->rowAt(aIndex);
        ASSERT_NE(row, nullptr);
        // The point is given in the row's own coordinates, two units above its middle, and then
        // turned into stage coordinates.
        const platform::Point point = row->localToGlobal({list->rowWidth() / 2, row->rowHeight() / 2 - 2});
        stage.stage().injectPointerMove(point);
        stage.headless().click(point);
        stage.frames();
    }
    // A press on the stage's top-left corner, away from the bar and its popups.
    void pressOutside()
    {
        stage.headless().click({2, 2});
        stage.frames();
    }
    // Runs frames first so that the picture shows the latest state. The result is false when the
    // file could not be written, and a test that cares has to check it.
    bool snapshot(const std::string& aName)
    {
        stage.frames();
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "menubar";
        std::filesystem::create_directories(folder);
        return stage.headless().writePng(folder / (aName + ".png"));
    }

    // Members are built in this order, so the stage stands before the view and the bar, and the
    // host exists before the bar that is constructed on it.
    util::zarvogui::ToolkitStage<> stage;
    FakeMenuBarHost host;
    std::shared_ptr<util::zarvogui::View> view = std::make_shared<util::zarvogui::View>();
    std::shared_ptr<MenuBar> bar = std::make_shared<MenuBar>(host);
};

} // namespace vuzadureza::tavrin::gui::test
