/*
 * Runs the game view on a headless toolkit stage between a fake host and a fake scene, and checks
 * the effects that reach those two. The fixture wires them together, and start() shows the view
 * and initialises it, so a test that needs other host settings at startup changes them first. Key
 * presses go in through the stage, while zoom, layout, activation and frame updates are called on
 * the view directly. Commands from the view land in one call list shared by host and scene, and
 * the rest is counted or kept in plain fields that the tests read and set.
 */
#include "vuzadureza/tavrin/rummi/GameView.h"

#include "../util/zarvogui/ToolkitStage.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/rummi/GameViewHost.h"
#include "vuzadureza/tavrin/rummi/MenuBarView.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Updater.h"
#include "vuzadureza/tavrin/util/action/Action.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using util::zarvogui::ToolkitStage;
using Calls = std::vector<std::string>;

// A menu bar of a fixed size.
class FixedBar final : public MenuBarView
{
public:
    void init() override {}
    void setGameType(const GameType&) override {}
    void setVertical(bool aVertical) override { vertical = aVertical; }
    // Square, so the bar takes the same 100 off the scene's width at the right as off its height
    // at the bottom: 1280 - 100 = 1180 in both orientations.
    void measure() override { setPreferredSize(100, 100); }
    bool vertical = false;
};

// A scene that records what the game view asks of it.
class FakeScene final : public SceneView
{
public:
    std::shared_ptr<platform::Node> display() override { return node; }
    // Records the size just as resize() does, but only this one counts, so a test can tell a
    // rezoom from a plain resize.
    void rezoom(double aWidth, double aHeight) override
    {
        ++rezooms;
        width = aWidth;
        height = aHeight;
    }
    void resize(double aWidth, double aHeight) override
    {
        width = aWidth;
        height = aHeight;
    }
    void update(Updater&) override { ++updates; }
    bool inactive() const override { return isInactive; }
    void setInactive(bool aInactive) override { isInactive = aInactive; }
    void reskin() override {}
    void sync() override {}
    // The two spellings keep a tidy asked for by the player apart from an automatic one; the F4
    // case expects the plain "tidy".
    void tidy(bool aAutomatic) override { calls.push_back(aAutomatic ? "auto tidy" : "tidy"); }
    bool mayAct() const override { return may; }
    bool paused() const override { return isPaused; }
    void togglePinnedRow() override { calls.push_back("pinned row"); }
    void clickStock() override { calls.push_back("stock"); }
    void toggleTimerPause() override { calls.push_back("pause"); }

    std::shared_ptr<platform::Shape> node = platform::Shape::create();
    Calls calls;
    int rezooms = 0;
    int updates = 0;
    double width = 0;
    double height = 0;
    bool isInactive = false;
    // With may true and isPaused false the pinned row key acts; a test changes them to see it
    // refused.
    bool may = true;
    bool isPaused = false;
};

// An action that counts the frames it is updated in.
class UpdateCount final : public util::action::Action
{
public:
    explicit UpdateCount(int& aCount) : mCount(aCount) {}
    void update(double) override { ++mCount; }

private:
    int& mCount;
};

// Stands in for the application around the view. Settings the view asks for are public fields that
// a test may change at any time, even after start(), and the view sees the new value the next time
// it asks.
class FakeHost final : public GameViewHost
{
public:
    explicit FakeHost(Calls& aCalls) : calls(aCalls) {}

    std::shared_ptr<MenuBarView> createMenuBar() override { return bar; }
    int storedZoomIndex() const override { return stored; }
    void storeZoomIndex(int aIndex) override
    {
        stored = aIndex;
        ++stores;
    }
    bool safeMargins() const override { return margins; }
    bool smallScreen() const override { return false; }
    bool desktop() const override { return true; }
    double naturalCardHeight() const override { return 144; }
    bool gameRunning() const override { return running; }
    context::UndoHistory::Kinds undoKinds() override { return kinds; }
    bool inputBlocked() const override { return blocked; }
    void undo(std::string_view aKind) override { calls.push_back(std::string(aKind)); }
    void playInvalidSound() override { ++invalidSounds; }
    void showHelp() override { calls.push_back("help"); }
    void showGameInfo() override { calls.push_back("info"); }
    void pasteTranslation() override { calls.push_back("paste"); }

    // The scene's own list, not a copy, so one comparison covers commands to either side and also
    // shows that nothing else was called. The list has to outlive the host.
    Calls& calls;
    std::shared_ptr<FixedBar> bar = std::make_shared<FixedBar>();
    int stored = GameView::DEFAULT_ZOOM_INDEX;
    // Counted apart from the stored value, because writing an equal index again would leave no
    // trace in stored.
    int stores = 0;
    int invalidSounds = 0;
    bool running = false;
    bool blocked = false;
    bool margins = false;
    // Both kinds are on offer from the start, so the undo and redo keys work unless a test narrows
    // the list.
    context::UndoHistory::Kinds kinds{context::UndoHistory::UNDO, context::UndoHistory::REDO};
};

// Wires stage, scene, host and view together. The defaults give a landscape desktop window;
// derived fixtures pass another size or form factor.
class GameViewTest : public ::testing::Test
{
protected:
    explicit GameViewTest(int aWidth = 1280, int aHeight = 720,
                          util::zarvogui::FormFactor aForm = util::zarvogui::FormFactor::DESKTOP)
        : stage(aWidth, aHeight, aForm)
    {
    }

    // The stage has to be running before the view becomes its root, and the frame at the end lets
    // the layout happen, so sizes and positions can be read as soon as this returns.
    void start()
    {
        stage.startUp();
        stage.root().setRootView(view);
        view->init();
        stage.frames();
    }

    // The order of these members matters: the host binds to the scene's call list and the view is
    // built from host and scene, so each comes after what it uses and is destroyed before it.
    ToolkitStage<> stage;
    FakeScene scene;
    FakeHost host{scene.calls};
    std::shared_ptr<GameView> view = std::make_shared<GameView>(host, scene);
};

class GameViewStoredZoomTest : public GameViewTest, public ::testing::WithParamInterface<int>
{
};

// An index out of range is replaced by 2, not clamped to the nearest end, and the host's value
// stays untouched. At index 2 the zoom factor is 1, hence zoom equals base scale.
TEST_P(GameViewStoredZoomTest, AStoredIndexOutsideZeroToFourStartsAtTwoAndIsNotStored)
{
    host.stored = GetParam();
    start();
    EXPECT_EQ(view->zoomIndex(), 2);
    EXPECT_EQ(host.stores, 0);
    EXPECT_DOUBLE_EQ(view->zoom(), view->baseScale());
}

// Test names may hold only letters, digits and underscores, so -1 becomes "Minus1" while 5 and 7
// stay as they are.
INSTANTIATE_TEST_SUITE_P(Indexes, GameViewStoredZoomTest, ::testing::Values(-1, 5, 7),
                         [](const ::testing::TestParamInfo<int>& aInfo)
                         { return aInfo.param < 0 ? "Minus" + std::to_string(-aInfo.param) : std::to_string(aInfo.param); });

TEST_F(GameViewTest, StoredZoomIndexOutOfRangeStartsAtTwoAndWritesAreClamped)
{
    host.stored = 7;
    start();
    EXPECT_EQ(view->zoomIndex(), 2);
    EXPECT_EQ(host.stores, 0);

    struct Write
    {
        int value;
        int index;
    };
    // Unlike a bad stored index, a bad write is clamped: 9 becomes 4 and -1 becomes 0. Both differ
    // from the index before, so each is stored and rezooms the scene exactly once.
    for (const Write& write : {Write{9, 4}, Write{-1, 0}})
    {
        const int rezooms = scene.rezooms;
        view->setZoomIndex(write.value);
        EXPECT_EQ(view->zoomIndex(), write.index) << write.value;
        EXPECT_EQ(host.stored, write.index);
        EXPECT_EQ(scene.rezooms, rezooms + 1);
    }
    // The index is already 0 after the last write, so setting it again must not reach the host.
    const int stores = host.stores;
    view->setZoomIndex(0);
    EXPECT_EQ(host.stores, stores);
    // The zoom is the base card scale times the index's factor.
    EXPECT_DOUBLE_EQ(view->zoom(), view->baseScale() * 0.7);
    // A card is a tenth of the height, 72 here, or three units if that is less; dividing by the
    // natural card height of 144 gives a scale of at most 0.5.
    EXPECT_DOUBLE_EQ(view->baseScale(), std::min(720.0 / 10, 3 * util::zarvogui::Widget::unit()) / 144);
}

TEST_F(GameViewTest, LandscapePutsTheMenuBarAtTheRight)
{
    start();
    EXPECT_EQ(scene.width, 1180);
    EXPECT_EQ(scene.height, 720);
    EXPECT_EQ(scene.node->x(), 0);
    EXPECT_EQ(scene.node->y(), 0);
    EXPECT_EQ(host.bar->x(), 1180);
    EXPECT_EQ(host.bar->layoutHeight(), 720);
    EXPECT_TRUE(host.bar->vertical);
}

// A sixth of 1280 by 720 is about 213.3 by 120, and centring that leaves 5/12 of each side before
// it: about 533.3 and 300. The sweep starts ten units left of the view, so it enters from outside,
// and hides itself once it is across.
TEST_F(GameViewTest, TheSpinnerIsCentredInTheSafeAreaAndTheSweepCrossesOnce)
{
    start();
    EXPECT_NEAR(view->spinner().layoutWidth(), 1280.0 / 6, 1e-9);
    EXPECT_NEAR(view->spinner().layoutHeight(), 720.0 / 6, 1e-9);
    EXPECT_NEAR(view->spinner().x(), 5 * 1280.0 / 12, 1e-9);
    EXPECT_NEAR(view->spinner().y(), 5 * 720.0 / 12, 1e-9);
    EXPECT_FALSE(view->spinner().visible());
    view->setThinking(true);
    EXPECT_TRUE(view->spinner().visible());

    EXPECT_FALSE(view->sweep().visible());
    view->shine();
    EXPECT_TRUE(view->sweep().visible());
    EXPECT_EQ(view->sweep().x(), -10 * util::zarvogui::Widget::unit());
    // 3 view widths a second: across in about a third of a second.
    stage.frames(10);
    EXPECT_TRUE(view->sweep().visible());
    EXPECT_GT(view->sweep().x(), 0);
    EXPECT_TRUE(stage.snapshot("shell-game-view-sweep"));
    stage.frames(15);
    EXPECT_FALSE(view->sweep().visible());
}

TEST_F(GameViewTest, AnUnchangedSizeDoesNotRezoom)
{
    start();
    const int rezooms = scene.rezooms;
    // The same size as the stage, so this layout changes nothing. The narrower one below rezooms
    // once and leaves 1000 - 100 = 900 for the scene.
    view->layout(1280, 720);
    EXPECT_EQ(scene.rezooms, rezooms);
    view->layout(1000, 720);
    EXPECT_EQ(scene.rezooms, rezooms + 1);
    EXPECT_EQ(scene.width, 900);
}

TEST_F(GameViewTest, APressWithinTheGraceKeepsTheToastAndTheNextHidesIt)
{
    start();
    view->showMessage("That card does not fit there");
    EXPECT_EQ(host.invalidSounds, 1);
    ASSERT_TRUE(view->toast().shown());
    stage.frames();
    EXPECT_TRUE(stage.snapshot("shell-game-view-toast"));
    // Centred, its bottom a sixth of a unit above the bottom.
    const auto bounds = view->toast().bounds(stage.stage());
    EXPECT_NEAR(bounds.x + bounds.width / 2, 640, 1);
    EXPECT_NEAR(bounds.y + bounds.height, 720 - util::zarvogui::Widget::unit() / 6, 1.5);

    // The first press comes after an advance of 50 and the second after 100 more, so the test
    // accepts any grace that ends between them and does not pin its exact length.
    stage.headless().clock().advance(50);
    stage.headless().click({300, 300});
    EXPECT_TRUE(view->toast().shown());
    stage.headless().clock().advance(100);
    stage.headless().click({300, 300});
    EXPECT_FALSE(view->toast().shown());
}

TEST_F(GameViewTest, CoveredWithNoGameRunningLeavesTheInactiveFlag)
{
    start();
    stage.root().pushView(std::make_shared<util::zarvogui::View>());
    stage.frames(60);
    ASSERT_FALSE(view->active());
    Updater updater;
    // Trying both values shows that the flag is neither set nor cleared; a single value would miss
    // one of the two.
    for (bool before : {true, false})
    {
        scene.isInactive = before;
        view->update(updater);
        EXPECT_EQ(scene.isInactive, before);
    }
    // With a game running the covered view does set the flag, and still does not update the scene.
    host.running = true;
    view->update(updater);
    EXPECT_TRUE(scene.isInactive);
    EXPECT_EQ(scene.updates, 0);
}

// No game is running here, yet being in front is enough to clear the flag and update the scene.
TEST_F(GameViewTest, InFrontTheSceneRunsAndItsFlagClears)
{
    start();
    scene.isInactive = true;
    Updater updater;
    view->update(updater);
    EXPECT_FALSE(scene.isInactive);
    EXPECT_EQ(scene.updates, 1);
}

class GameViewSquareTest : public GameViewTest
{
protected:
    GameViewSquareTest() : GameViewTest(800, 800) {}
};

// Equal sides take the landscape branch: the bar costs width, 800 - 100 = 700, and the full height
// remains.
TEST_F(GameViewSquareTest, ASquareIsLaidOutAsLandscape)
{
    start();
    EXPECT_EQ(scene.width, 700);
    EXPECT_EQ(scene.height, 800);
    EXPECT_EQ(host.bar->x(), 700);
}

class GameViewPortraitTest : public GameViewTest
{
protected:
    GameViewPortraitTest() : GameViewTest(720, 1280) {}
};

TEST_F(GameViewPortraitTest, PortraitPutsTheMenuBarAtTheBottom)
{
    start();
    EXPECT_EQ(scene.width, 720);
    EXPECT_EQ(scene.height, 1180);
    EXPECT_EQ(host.bar->y(), 1180);
    EXPECT_EQ(host.bar->layoutWidth(), 720);
    EXPECT_FALSE(host.bar->vertical);
}

// On a phone the notch margin is 4 % of the long side.
class GameViewMarginTest : public GameViewTest
{
protected:
    GameViewMarginTest() : GameViewTest(1280, 720, util::zarvogui::FormFactor::MOBILE) {}
};

// With m = 51.2 the scene gets 1280 - 102.4 - 100 = 1077.6 by 720 - 25.6 = 694.4: a full margin at
// both sides but only half a margin off the height. The bar starts at 1280 - 51.2 - 100 = 1128.8.
TEST_F(GameViewMarginTest, SafeMarginsKeepTheSidesFreeInLandscape)
{
    host.margins = true;
    start();
    const double m = stage.root().notchMargin();
    ASSERT_NEAR(m, 51.2, 1e-9);
    EXPECT_NEAR(scene.node->x(), m, 1e-9);
    EXPECT_NEAR(scene.width, 1280 - 2 * m - 100, 1e-9);
    EXPECT_NEAR(scene.height, 720 - m / 2, 1e-9);
    EXPECT_NEAR(host.bar->x(), 1280 - m - 100, 1e-9);
    // The margin setting is read again on each relayout, so switching it off takes effect although
    // the size is the same.
    host.margins = false;
    view->relayout();
    EXPECT_EQ(scene.width, 1180);
}

// One key press and the complete list of calls it may cause; an empty list means the key does
// nothing. The name also becomes part of the test's name, so it has to be letters and digits.
struct KeyCase
{
    const char* name;
    int key;
    unsigned modifiers;
    Calls expected;
};

class GameViewKeyTest : public GameViewTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(GameViewKeyTest, TheShortcutTable)
{
    start();
    const KeyCase& c = GetParam();
    stage.stage().injectKeyDown(c.key, c.modifiers);
    EXPECT_EQ(scene.calls, c.expected) << c.name;
}

using platform::CONTROL;
using platform::NO_MODIFIER;
using platform::SHIFT;
namespace Key = platform::KeyCode;

INSTANTIATE_TEST_SUITE_P(
    Keys, GameViewKeyTest,
    ::testing::Values(KeyCase{"F1", Key::function(1), NO_MODIFIER, {"help"}},
                      KeyCase{"F2", Key::function(2), NO_MODIFIER, {"info"}},
                      KeyCase{"F4", Key::function(4), NO_MODIFIER, {"tidy"}},
                      KeyCase{"F5", Key::function(5), NO_MODIFIER, {"pause"}},
                      KeyCase{"Enter", Key::ENTER, NO_MODIFIER, {"stock"}},
                      KeyCase{"CtrlZ", Key::letter('z'), CONTROL, {"undo"}},
                      KeyCase{"Z", Key::letter('z'), NO_MODIFIER, {}},
                      KeyCase{"Backspace", Key::BACKSPACE, NO_MODIFIER, {"undo"}},
                      KeyCase{"Y", Key::letter('y'), NO_MODIFIER, {"redo"}},
                      KeyCase{"CtrlY", Key::letter('y'), CONTROL, {"redo"}},
                      KeyCase{"CtrlShiftV", Key::letter('v'), CONTROL | SHIFT, {"paste"}},
                      KeyCase{"CtrlV", Key::letter('v'), CONTROL, {}},
                      KeyCase{"P", Key::letter('p'), NO_MODIFIER, {"pinned row"}},
                      KeyCase{"Q", Key::letter('q'), NO_MODIFIER, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(GameViewTest, UndoAndPinnedRowKeysFollowTheirConditions)
{
    start();
    // Backspace undoes only while the host offers that kind; with redo alone it is ignored.
    host.kinds = {context::UndoHistory::REDO};
    stage.stage().injectKeyDown(Key::BACKSPACE);
    EXPECT_TRUE(scene.calls.empty());
    host.kinds = {context::UndoHistory::UNDO, context::UndoHistory::REDO};
    // Both kinds are back, so it is the blocked input that silences Y.
    host.blocked = true;
    stage.stage().injectKeyDown(Key::letter('y'));
    EXPECT_TRUE(scene.calls.empty());
    scene.may = false;
    stage.stage().injectKeyDown(Key::letter('p'));
    scene.may = true;
    scene.isPaused = true;
    stage.stage().injectKeyDown(Key::letter('p'));
    EXPECT_TRUE(scene.calls.empty());
}

// The view's update() is called by hand, since the stage's frames do not drive it; that is why the
// counts are exactly 0 under the popup and 1 after it closes. The action is kept meanwhile, not
// dropped.
TEST_F(GameViewTest, UnderAModalPopupNeitherTheSceneNorTheActionsRun)
{
    start();
    int performed = 0;
    view->executeAction(std::make_shared<UpdateCount>(performed));
    auto popup = std::make_shared<util::zarvogui::Popup>(std::make_shared<util::zarvogui::Label>("modal"));
    popup->show();
    stage.frames();
    ASSERT_TRUE(stage.root().hasModalPopup());
    Updater updater;
    updater.start(1.0 / 60);
    view->update(updater);
    EXPECT_EQ(scene.updates, 0);
    EXPECT_EQ(performed, 0);
    popup->close();
    stage.frames();
    view->update(updater);
    EXPECT_EQ(scene.updates, 1);
    EXPECT_EQ(performed, 1);
}

TEST_F(GameViewTest, AnActivationChangesTheScenesInactiveFlagOnlyWhileAGameRuns)
{
    start();
    struct Case
    {
        bool running;
        bool before;
        platform::Activation activation;
        bool after;
    };
    using platform::Activation;
    // Each flag starts opposite to what the activation would set, so a wrong change shows. In the
    // last case ACTIVE would clear the flag, but without a game it stays true.
    for (const Case& each : {Case{true, false, Activation::INACTIVE, true}, Case{true, true, Activation::ACTIVE, false},
                             Case{false, false, Activation::INACTIVE, false},
                             Case{false, true, Activation::ACTIVE, true}})
    {
        host.running = each.running;
        scene.isInactive = each.before;
        view->onApplicationActive(each.activation);
        EXPECT_EQ(scene.isInactive, each.after) << each.running << each.before;
    }
}

TEST_F(GameViewTest, NoKeyActsUnderAModalPopup)
{
    start();
    auto popup = std::make_shared<util::zarvogui::Popup>(std::make_shared<util::zarvogui::Label>("modal"));
    popup->show();
    stage.frames();
    ASSERT_TRUE(stage.root().hasModalPopup());
    // Every key is pressed with and without Control, so shortcuts that need it and those that do
    // not are both covered.
    for (int key : {Key::function(1), Key::function(4), Key::ENTER, Key::BACKSPACE, Key::letter('y'), Key::letter('p')})
    {
        stage.stage().injectKeyDown(key, CONTROL);
        stage.stage().injectKeyDown(key);
    }
    EXPECT_TRUE(scene.calls.empty());
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
