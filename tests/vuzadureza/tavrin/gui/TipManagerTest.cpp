/*
 * Tests the one-time tips that point at parts of the game with a bubble. Tips are queued at the
 * start of a turn and shown one at a time, the next after the previous bubble is closed, and a bit
 * is stored for a tip once it has been shown. The fake targets supply the places to point at and
 * hold the bits, while the menu bar is the stage's real one. The fixture's helpers queue a whole
 * turn and close bubbles by pressing beside them; the tests check order, repetition, reset,
 * placement and the texts in the language files.
 */
#include "vuzadureza/tavrin/gui/TipManager.h"

#include "MenuBarFixture.h"
#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"
#include "vuzadureza/tavrin/gui/TipTargets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vuzadureza::tavrin::gui {
namespace {

using test::MenuBarStage;
using util::zarvogui::Popup;

// Grey boxes where the scene's parts would be, and the menu bar of the stage.
class FakeTargets final : public TipTargets
{
public:
    FakeTargets(MenuBarStage& aStage) : stage(aStage) {}

    std::string text(std::string_view aId) const override { return stage.host.strings.get(aId); }
    int shownTips() const override { return bits; }
    void setShownTips(int aTips) override { bits = aTips; }
    platform::Rectangle handBounds() const override { return hand; }
    std::shared_ptr<platform::Node> stock() const override { return stockNode; }
    platform::Rectangle stockPanelBounds() const override { return panel; }
    platform::Rectangle spareBounds() const override { return spares; }
    platform::Rectangle opponentBounds(int aSeat) const override
    {
        // Records the seat, so a test can see which opponent a tip asked for and how often.
        seatsAsked.push_back(aSeat);
        return opponent;
    }
    platform::Rectangle pinnedRowButtonBounds() const override { return pinned; }
    Popup::Side stockPopupSide() const override { return side; }
    std::shared_ptr<platform::Node> showTileSizeButton() override
    {
        return stage.bar->showTileSizeButton().sharedNode();
    }
    void closeMore() override
    {
        // Counts the call and also closes the real menu, so both can be checked.
        ++moreClosed;
        stage.bar->closeMore();
    }
    std::shared_ptr<platform::Node> zoomButton() const override { return stage.bar->zoomButton().sharedNode(); }

    // Draws a part's box on the view, for people to see what a tip points at.
    void draw(const platform::Rectangle& aBox)
    {
        auto shape = platform::Shape::create();
        shape->graphics().beginFill(0x607D8B);
        shape->graphics().drawRect(aBox.x, aBox.y, aBox.width, aBox.height);
        shape->graphics().endFill();
        // Index 0 puts the box behind what is already on the view.
        stage.view->addChildAt(shape, 0);
    }

    MenuBarStage& stage;
    // Takes the place of the stored bits. Tests set it beforehand to mark tips as already shown.
    int bits = 0;
    platform::Rectangle hand{100, 560, 900, 140};
    platform::Rectangle panel{1000, 20, 220, 120};
    platform::Rectangle spares{1040, 90, 140, 40};
    platform::Rectangle opponent{20, 20, 220, 90};
    platform::Rectangle pinned{900, 20, 80, 80};
    // Null until startWithParts() makes it or a test sets its own.
    std::shared_ptr<platform::Node> stockNode;
    Popup::Side side = Popup::BELOW;
    int moreClosed = 0;
    // Mutable because the const opponentBounds() writes to it.
    mutable std::vector<int> seatsAsked;
};

class TipManagerTest : public ::testing::Test, public MenuBarStage
{
protected:
    explicit TipManagerTest(int aWidth = 1280, int aHeight = 720) : MenuBarStage(aWidth, aHeight) {}

    // Tests that move the boxes do so before this call, since the drawing uses their values at
    // this moment. The stock node is created here, so it can be moved only afterwards.
    void startWithParts()
    {
        start();
        for (const platform::Rectangle& box : {targets.hand, targets.panel, targets.opponent, targets.pinned})
        {
            targets.draw(box);
        }
        auto stock = platform::Shape::create();
        stock->graphics().beginFill(0x37474F);
        stock->graphics().drawRect(0, 0, 60, 80);
        stock->graphics().endFill();
        stock->setPosition(1020, 30);
        view->addChild(stock);
        targets.stockNode = stock;
        targets.draw(targets.spares);
    }

    // The queueing of a human turn's start with spare slots, trading, a duplicate at seat 2 and a
    // table that does not fit.
    void queueTurn()
    {
        // The order of these calls is not the order of showing: the manager sorts that out, as the
        // expected orders in the tests show.
        tips.queueGameTips();
        tips.queueSpareTip();
        tips.queueHandTip(2);
        tips.showScrollTips();
        // Gives the first bubble the chance to appear before a test asks for it.
        stage.frames();
    }

    // A press on a corner of the stage that the bubble does not cover.
    void closeBubble()
    {
        Popup* bubble = tips.bubble();
        ASSERT_NE(bubble, nullptr);
        const platform::Rectangle box = bubble->bounds(stage.stage());
        const double w = stage.stage().stageWidth();
        const double h = stage.stage().stageHeight();
        // Tries points just inside the edges and takes the first one outside the bubble. On a 1280
        // by 720 stage they are (640, 2), (2, 360), (640, 718) and (2, 2).
        for (const platform::Point corner : {platform::Point{w / 2, 2}, {2, h / 2}, {w / 2, h - 2}, {2, 2}})
        {
            if (!box.contains(corner))
            {
                stage.headless().click(corner);
                stage.frames();
                return;
            }
        }
        FAIL() << "the bubble covers the whole stage";
    }

    // With every tip but the menu bar's two shown before, a turn shows those two one after the
    // other, each pointing to aSide; with a name, each writes a snapshot of it.
    void expectMenuBarTips(Popup::Side aSide, const std::string& aSnapshotPrefix = {})
    {
        startWithParts();
        // Sets all eight bits except two, so those two are all that the turn can still show.
        targets.bits = 255 & ~(TipManager::TILE_SIZE | TipManager::ZOOM);
        queueTurn();
        for (int bit : {TipManager::TILE_SIZE, TipManager::ZOOM})
        {
            ASSERT_NE(tips.bubble(), nullptr);
            EXPECT_EQ(tips.shownBit(), bit);
            EXPECT_EQ(tips.bubble()->side(), aSide);
            if (!aSnapshotPrefix.empty())
            {
                snapshot(aSnapshotPrefix + std::to_string(bit));
            }
            closeBubble();
        }
    }

    // Must stand before the manager, which is built on it; members are created in this order and
    // destroyed in reverse.
    FakeTargets targets{*this};
    TipManager tips{targets};
};

// Follows a whole first turn, bubble by bubble. While the first is open seven tips wait, and while
// the eighth is open none do.
TEST_F(TipManagerTest, AFirstTurnShowsAllEightOneAtATimeInTheirOrder)
{
    startWithParts();
    queueTurn();
    std::vector<int> order;
    for (int shown = 0; shown < 8; ++shown)
    {
        Popup* bubble = tips.bubble();
        ASSERT_NE(bubble, nullptr) << "after " << shown << " tips";
        EXPECT_TRUE(bubble->modal());
        EXPECT_EQ(bubble->baseColor(), TipManager::FRAME_COLOR);
        EXPECT_EQ(bubble->backgroundColor(), TipManager::BACKGROUND_COLOR);
        EXPECT_EQ(tips.pending(), static_cast<std::size_t>(7 - shown));
        const int bit = tips.shownBit();
        order.push_back(bit);
        // A bit is set when its tip shows, not when it is queued.
        int expectedBits = 0;
        // The sum of the bits shown so far: after the tips 1, 2 and 4 it is 7.
        for (int each : order)
        {
            expectedBits |= each;
        }
        EXPECT_EQ(targets.bits, expectedBits);
        EXPECT_TRUE(bubble->arrowTip().has_value()) << "tip " << bit;
        if (bit == TipManager::TILE_SIZE)
        {
            // The button this tip points at lies in the menu bar's "more" popup, which must be
            // open while the bubble shows and closed again with it.
            EXPECT_NE(bar->morePopup(), nullptr);
        }
        snapshot("tip-" + std::to_string(bit));
        closeBubble();
        if (bit == TipManager::TILE_SIZE)
        {
            EXPECT_EQ(targets.moreClosed, 1);
            EXPECT_EQ(bar->morePopup(), nullptr);
        }
    }
    // The order of showing, which differs from the numeric order of the bits.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 128, 16, 8, 64, 32}));
    EXPECT_EQ(tips.bubble(), nullptr);
    EXPECT_FALSE(tips.showing());
    EXPECT_EQ(targets.bits, 255);
    // One tip needs an opponent, the one about the duplicate, and it must use the seat given to
    // queueHandTip().
    EXPECT_EQ(targets.seatsAsked, (std::vector<int>{2}));
}

// Two tips are marked as shown, so six remain, in their usual order. A second turn shows nothing,
// and after the reset all eight come back.
TEST_F(TipManagerTest, AShownTipNeverReturnsUntilTheTipsAreReset)
{
    startWithParts();
    targets.bits = TipManager::STOCK | TipManager::ZOOM;
    EXPECT_TRUE(tips.anyShown());
    queueTurn();
    std::vector<int> order;
    while (tips.bubble() != nullptr)
    {
        order.push_back(tips.shownBit());
        closeBubble();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 4, 128, 16, 8, 32}));

    queueTurn();
    EXPECT_EQ(tips.bubble(), nullptr);
    EXPECT_EQ(tips.pending(), 0u);

    tips.reset();
    EXPECT_EQ(targets.bits, 0);
    EXPECT_FALSE(tips.anyShown());
    queueTurn();
    int count = 0;
    while (tips.bubble() != nullptr)
    {
        ++count;
        closeBubble();
    }
    EXPECT_EQ(count, 8);
}

// The second turn queues the same tips while the first bubble is open and seven still wait. Each
// tip must appear once, in the usual order.
TEST_F(TipManagerTest, ATurnThatStartsWhileTipsWaitQueuesNoTipTwice)
{
    startWithParts();
    queueTurn();
    ASSERT_EQ(tips.shownBit(), TipManager::HAND);
    // Another turn starts before the first turn's tips were all shown.
    queueTurn();
    // The open bubble is counted first, as it belongs to the first turn.
    std::vector<int> order{tips.shownBit()};
    closeBubble();
    while (tips.bubble() != nullptr)
    {
        order.push_back(tips.shownBit());
        closeBubble();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 128, 16, 8, 64, 32}));
    EXPECT_EQ(tips.pending(), 0u);
}

// Two ways to have no usable anchor: an empty rectangle for the hand, and a stock node that was
// never added to the stage. The bubble then sits in the middle, within two units of (640, 360),
// and has no arrow.
TEST_F(TipManagerTest, AnAnchorOffTheStageCentresTheBubbleWithoutAnArrow)
{
    startWithParts();
    targets.hand = {};
    auto loose = platform::Shape::create();
    targets.stockNode = loose;
    tips.queueGameTips();
    stage.frames();
    for (int bit : {TipManager::HAND, TipManager::STOCK})
    {
        Popup* bubble = tips.bubble();
        ASSERT_NE(bubble, nullptr);
        ASSERT_EQ(tips.shownBit(), bit);
        EXPECT_FALSE(bubble->arrowTip().has_value()) << bit;
        const platform::Rectangle box = bubble->bounds(stage.stage());
        EXPECT_NEAR(box.x + box.width / 2, stage.stage().stageWidth() / 2.0, 2) << bit;
        EXPECT_NEAR(box.y + box.height / 2, stage.stage().stageHeight() / 2.0, 2) << bit;
        if (bit == TipManager::HAND)
        {
            snapshot("tip-centred");
        }
        closeBubble();
    }
}

// The sides of the bubbles: the hand's above, the stock panel's side for the scene's parts.

class TipManagerSideTest : public TipManagerTest, public ::testing::WithParamInterface<Popup::Side>
{
};

TEST_P(TipManagerSideTest, SceneTipsTakeTheStockPanelsSide)
{
    // Every part in the middle of the stage, so that each side has room.
    targets.hand = targets.panel = targets.spares = targets.opponent = targets.pinned = {560, 300, 160, 60};
    // Around the centre of the stage, at (640, 330), a bubble has room on any side, so the side
    // seen is the side asked for and not a fallback.
    startWithParts();
    // After startWithParts(), which creates the node and gives it its usual place.
    targets.stockNode->setPosition(610, 300);
    targets.side = GetParam();
    // Everything but the menu bar's two.
    targets.bits = TipManager::TILE_SIZE | TipManager::ZOOM;
    queueTurn();
    while (tips.bubble() != nullptr)
    {
        const int bit = tips.shownBit();
        // The hand's tip ignores the stock panel's side and stays above. The other five follow the
        // parameter.
        EXPECT_EQ(tips.bubble()->side(), bit == TipManager::HAND ? Popup::ABOVE : GetParam()) << bit;
        closeBubble();
    }
}

INSTANTIATE_TEST_SUITE_P(StockSides, TipManagerSideTest,
                         ::testing::Values(Popup::BELOW, Popup::RIGHT, Popup::LEFT, Popup::ABOVE));

// The layout number is the index here: 0 gives below, 1 right, 2 left and 3 above.
TEST(TipSides, TheStockPanelsSideFollowsTheTableLayout)
{
    const std::vector<Popup::Side> sides{Popup::BELOW, Popup::RIGHT, Popup::LEFT, Popup::ABOVE};
    for (int layout = 0; layout < 4; ++layout)
    {
        EXPECT_EQ(AppTipTargets::sideForLayout(layout), sides[static_cast<std::size_t>(layout)]) << layout;
    }
}

class TipManagerPortraitTest : public TipManagerTest
{
protected:
    // Swaps the usual width and height, which makes the stage upright.
    TipManagerPortraitTest() : TipManagerTest(720, 1280) {}
};

TEST_F(TipManagerTest, TheMenuBarsTipsPointLeftInLandscape)
{
    expectMenuBarTips(Popup::LEFT);
}

TEST_F(TipManagerPortraitTest, TheMenuBarsTipsPointUpInPortrait)
{
    expectMenuBarTips(Popup::ABOVE, "tip-portrait-");
}

// Reads the language files themselves, so a tip without a text in one language is found without
// opening a bubble. A file that cannot be read yields no text, and the search for the first id
// fails.
TEST(TipTexts, EveryTipHasATextInAllFiveLanguageFiles)
{
    for (const char* language : {"en", "fr", "nl", "es", "ca"})
    {
        std::ifstream in(std::filesystem::path(RUMMI_SOURCE_DIR) / "data" / "languages" /
                         (std::string(language) + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        for (int bit : TipManager::BITS)
        {
            const std::string element = "<str id=\"" + std::string(TipManager::textId(bit)) + "\">";
            const std::size_t at = text.str().find(element);
            ASSERT_NE(at, std::string::npos) << language << ": " << TipManager::textId(bit);
            // Compares the six characters after the opening tag with the closing tag. If they were
            // equal, the element would exist but be empty.
            EXPECT_NE(text.str().compare(at + element.size(), 6, "</str>"), 0) << language;
        }
    }
}

} // namespace
} // namespace vuzadureza::tavrin::gui
