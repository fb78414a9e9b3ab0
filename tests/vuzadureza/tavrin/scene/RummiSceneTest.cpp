#include "vuzadureza/tavrin/scene/RummiScene.h"

#include "../util/ScratchFolder.h"
#include "SceneFixture.h"
#include "vuzadureza/tavrin/cards/CardsetHost.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/StartedRummi.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/TurnTimerView.h"
#include "vuzadureza/tavrin/scene/TableView.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

// The fixture's pictures on cards of the started program's natural width, at the game view's
// zoom, as a loaded design gives them.
class ZoomedCardset final : public cards::Cardset
{
  public:
    void load() override {}
    util::Vec2 getSize() const override
    {
        const cards::CardsetHost* host = cards::CardsetHost::current();
        const double zoom = host != nullptr ? host->zoom() : 1;
        return {WIDTH * zoom, HEIGHT * zoom};
    }
    util::Vec2 getNaturalSize() const override { return {WIDTH, HEIGHT}; }
    platform::Picture getCardBitmap(const CardId* aCard) const override
    {
        return mPictures.getCardBitmap(aCard);
    }
    platform::Picture getBackBitmap() const override { return mPictures.getBackBitmap(); }

  private:
    static constexpr double WIDTH = 96;
    static constexpr double HEIGHT = 96 * 70 / 50.0;
    FakeCardset mPictures;
};

class RummiSceneTest : public ::testing::Test
{
  protected:
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<rummi::startup::FolderPlatform>(scratch.root() / "application")};
    util::Random random{11};
    util::ScopedRandom scopedRandom{random};
};

TEST_F(RummiSceneTest, TheRunningGameShowsTheLiveContextInTheGameScene)
{
    rummi::startup::storeRunningTables(1);
    rummi::startup::Started app;
    app.rummi->setCardSet(std::make_unique<ZoomedCardset>());
    app.openGate();
    app.headless.runFrames(120);
    ASSERT_EQ(app.rummi->topView(), &app.rummi->gameView());
    ASSERT_TRUE(app.rummi->context().isRunning());

    auto* shown = dynamic_cast<RummiScene*>(&app.rummi->scene());
    ASSERT_NE(shown, nullptr) << "the program's scene is the game scene";
    EXPECT_EQ(&app.rummi->context().scene(), static_cast<context::LiveScene*>(shown));
    GameScene& scene = shown->scene();
    EXPECT_EQ(scene.parent(), &app.rummi->gameView());
    EXPECT_GT(scene.sceneWidth(), 1);
    const position::Hand& hand = app.rummi->context().position().hand(0);
    ASSERT_FALSE(hand.isEmpty());
    for (const CardId* each : hand.cards())
    {
        EXPECT_NE(scene.hand().findCardView(each), nullptr) << each->serialize();
    }
    EXPECT_GT(scene.table().gridSize().x(), 0);
    // The program's own panels, never the stand-ins the scene falls back to without them.
    EXPECT_NE(dynamic_cast<const StockPanel*>(&scene.stockPanel()), nullptr);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(dynamic_cast<const OpponentView*>(&scene.opponent(i)), nullptr) << "panel " << i;
    }
    EXPECT_TRUE(
        app.headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "scene-in-the-program.png"));

    // The application's reset reaches the drag controller.
    app.rummi->resetPointerInput();
    EXPECT_EQ(shown->dragController().state(), DragController::IDLE);
}

// A pause lasts until the player lifts it or the main menu is shown: the next game the menu
// starts is dealt and played, and the pause button shows the game running.
TEST_F(RummiSceneTest, ShowingTheMainMenuLiftsThePause)
{
    rummi::startup::storeRunningTables(1);
    rummi::startup::Started app(rummi::startup::Started::Screens::GAME);
    app.rummi->setCardSet(std::make_unique<ZoomedCardset>());
    app.openGate();
    app.headless.runFrames(120);
    ASSERT_EQ(app.rummi->topView(), &app.rummi->gameView());
    GameScene& scene = dynamic_cast<RummiScene&>(app.rummi->scene()).scene();
    app.rummi->scene().toggleTimerPause();
    ASSERT_TRUE(scene.paused());
    auto& panel = dynamic_cast<StockPanel&>(scene.stockPanel());
    ASSERT_TRUE(panel.timer().drawnPaused());

    app.rummi->screens().showMainMenu();
    app.headless.runFrames(60);
    ASSERT_NE(app.rummi->topView(), &app.rummi->gameView());
    EXPECT_FALSE(scene.paused());
    EXPECT_FALSE(panel.timer().drawnPaused());
    EXPECT_FALSE(panel.timer().label().paused());
}

// On the built assets the scene asks for its pictures by the names they ship under: the
// pinned-row button shows its own picture, not the one drawn in its place when none loads.
TEST(RummiSceneAssets, ThePinnedRowButtonShowsThePictureOfItsName)
{
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<rummi::startup::FolderPlatform>(RUMMI_ASSET_DIR)};
    rummi::startup::Started app;
    for (int i = 0; i < 600 && !app.rummi->assets().ready(); ++i)
    {
        app.headless.runFrames();
    }
    ASSERT_TRUE(app.rummi->assets().ready());
    const platform::Picture shipped = app.rummi->assets().copyImage(rummi::Pictures::PINNED_ROW);
    ASSERT_FALSE(shipped.isEmpty()) << "the assets hold \"" << rummi::Pictures::PINNED_ROW << "\"";

    auto* shown = dynamic_cast<RummiScene*>(&app.rummi->scene());
    ASSERT_NE(shown, nullptr);
    const platform::Picture icon = shown->pinnedRowIcon();
    ASSERT_EQ(icon.width(), shipped.width());
    ASSERT_EQ(icon.height(), shipped.height());
    int differing = 0;
    for (int y = 0; y < icon.height(); y += 3)
    {
        for (int x = 0; x < icon.width(); x += 3)
        {
            differing += icon.pixel(x, y) != shipped.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
