#include "vuzadureza/Main.h"

#include "platform/picture/PictureCodec.h"
#include "platform/window/HeadlessStage.h"
#include "tavrin/rummi/StartedRummi.h"
#include "tavrin/util/ScratchFolder.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vuzadureza {
namespace embedded {
extern const std::string_view kSplashPicture;
}
namespace {

// The embedded splash picture's border colour: the rest of the screen takes its top-left pixel.
std::uint32_t splashBorder()
{
    const std::string_view bytes = embedded::kSplashPicture;
    const platform::Picture splash =
        platform::PictureCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).picture;
    return splash.isEmpty() ? 0 : splash.pixel(0, 0) & 0xFFFFFF;
}

// The splash covers the stage from the first frame, above the application,
// until the start-up gate opens.
TEST(MainTest, TheSplashIsOnScreenFromTheFirstFrameUntilTheGateOpens)
{
    tavrin::util::ScratchFolder scratch;
    ScopedPlatform adaptor(std::make_unique<tavrin::rummi::startup::FolderPlatform>(scratch.root()));
    platform::HeadlessStage headless(640, 400);
    Main main(headless.stage());
    headless.runFrames();
    // The splash's border colour, in the corner and at the edge.
    const std::uint32_t border = splashBorder();
    ASSERT_NE(border, 0u);
    EXPECT_EQ(headless.pixel(0, 0) & 0xFFFFFF, border);
    EXPECT_EQ(headless.stage().childAt(0), &main.application());
    for (int i = 0; i < 30 && !main.application().gateOpen(); ++i)
    {
        EXPECT_EQ(headless.pixel(2, 200) & 0xFFFFFF, border);
        headless.runFrames();
    }
    EXPECT_TRUE(main.application().gateOpen());
    headless.runFrames(40);
    ASSERT_TRUE(headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "shell-main-menu-headless.png"));
    EXPECT_NE(headless.pixel(2, 200) & 0xFFFFFF, border);
}

// The program's frames as the window runs them: a frame whenever the stage says one is due (the
// clock jumping ahead to a due time that lies later), and none at all when nothing is due.
class RestingLoop
{
  public:
    explicit RestingLoop(platform::HeadlessStage& aHeadless) : mHeadless(aHeadless) {}

    // Called after every frame.
    std::function<void()> eachFrame;

    // Runs frames until the stage asks for none, at most aLimit; answers whether it came to rest.
    bool runUntilRest(int aLimit = 20000)
    {
        for (int i = 0; i < aLimit; ++i)
        {
            const std::optional<std::int64_t> due = mHeadless.stage().nextFrameDue();
            if (!due)
            {
                return true;
            }
            tavrin::util::ManualClock& clock = mHeadless.clock();
            const std::int64_t frame = clock.millis() + 16;
            mHeadless.stage().setFrameFollowsRest(*due > frame);
            clock.setMillis(std::max(frame, *due));
            mHeadless.stage().runFrame();
            mHeadless.stage().setFrameFollowsRest(false);
            if (eachFrame)
            {
                eachFrame();
            }
        }
        return false;
    }

    // Input after a rest: the next frame follows the rest.
    void wake() { mHeadless.stage().setFrameFollowsRest(true); }

  private:
    platform::HeadlessStage& mHeadless;
};

// A missed piece of pending work would show as a game that stops until the mouse moves. Driven as
// the window drives it, the program must come to rest only where it waits for the player: the
// first screen, a popup to answer, or the player's own turn; in between the computer's turns,
// its search, its flights and the pauses run on by themselves.
TEST(MainTest, RestsOnlyWhereItWaitsForThePlayer)
{
    tavrin::util::ScratchFolder scratch;
    ScopedPlatform adaptor(std::make_unique<tavrin::rummi::startup::FolderPlatform>(scratch.root()));
    platform::HeadlessStage headless(960, 600);
    Main main(headless.stage());
    tavrin::rummi::Rummi& rummi = main.application();
    RestingLoop loop(headless);
    ASSERT_TRUE(loop.runUntilRest());
    ASSERT_TRUE(rummi.gateOpen()) << "start-up, the assets and the gate's time-out run by themselves";
    ASSERT_TRUE(rummi.firstScreenAtRest());

    auto table = std::make_shared<tavrin::rummi::Table>(std::string(tavrin::rummi::Table::DEFAULT_GAME),
                                                        std::vector<int>{3});
    rummi.tableList().add(table);
    loop.wake();
    rummi.popView();
    rummi.playTable(*table);
    tavrin::context::GameContext& live = rummi.context();
    auto* shown = dynamic_cast<tavrin::scene::RummiScene*>(&rummi.scene());
    ASSERT_NE(shown, nullptr);
    int playersTurns = 0;
    int computersTurns = 0;
    bool computerMoving = false;
    loop.eachFrame = [&] { computerMoving = computerMoving || (live.isRunning() && !live.isHumansTurn()); };
    for (int rest = 0; rest < 60 && playersTurns < 4; ++rest)
    {
        ASSERT_TRUE(loop.runUntilRest()) << "the frames never rest";
        if (rummi.hasModalPopup())
        {
            // A tip or a dialog waits for its answer.
            loop.wake();
            headless.stage().injectKeyDown(platform::KeyCode::ESCAPE);
            continue;
        }
        ASSERT_TRUE(live.isRunning());
        ASSERT_TRUE(live.isHumansTurn()) << "at rest during seat " << live.turnSeat() << "'s turn; paused "
                                     << shown->scene().paused() << " inactive " << shown->scene().inactive()
                                     << " queue " << shown->scene().actions().isEmpty() << " view busy "
                                     << rummi.gameView().busy() << " active " << rummi.gameView().active();
        ASSERT_TRUE(shown->scene().actions().isEmpty()) << "at rest with cards to fly";
        ASSERT_TRUE(rummi.scene().mayAct()) << "at rest, but the player may not move";
        ++playersTurns;
        // The player draws from the stock, which ends the turn.
        computerMoving = false;
        loop.wake();
        rummi.scene().clickStock();
        ASSERT_TRUE(loop.runUntilRest());
        computersTurns += computerMoving ? 1 : 0;
    }
    EXPECT_EQ(playersTurns, 4);
    EXPECT_GE(computersTurns, 3) << "the computer moved in between, each time back to the player";
}

} // namespace
} // namespace vuzadureza
