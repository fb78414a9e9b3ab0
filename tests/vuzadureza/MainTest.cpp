#include "vuzadureza/Main.h"

#include "platform/window/HeadlessStage.h"
#include "tavrin/rummi/StartedRummi.h"
#include "tavrin/util/ScratchFolder.h"
#include "vuzadureza/Platform.h"

#include <gtest/gtest.h>

namespace vuzadureza {
namespace {

// The splash covers the stage from the first frame, above the application,
// until the start-up gate opens.
TEST(MainTest, TheSplashIsOnScreenFromTheFirstFrameUntilTheGateOpens)
{
    tavrin::util::ScratchFolder scratch;
    ScopedPlatform adaptor(std::make_unique<tavrin::rummi::startup::FolderPlatform>(scratch.root()));
    platform::HeadlessStage headless(640, 400);
    Main main(headless.stage());
    headless.runFrames();
    // The placeholder splash's border colour, in the corner and at the edge.
    EXPECT_EQ(headless.pixel(0, 0) & 0xFFFFFF, 0x0B3D20u);
    EXPECT_EQ(headless.stage().childAt(0), &main.application());
    for (int i = 0; i < 30 && !main.application().gateOpen(); ++i)
    {
        EXPECT_EQ(headless.pixel(2, 200) & 0xFFFFFF, 0x0B3D20u);
        headless.runFrames();
    }
    EXPECT_TRUE(main.application().gateOpen());
    headless.runFrames(40);
    ASSERT_TRUE(headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "shell-main-menu-headless.png"));
    EXPECT_NE(headless.pixel(2, 200) & 0xFFFFFF, 0x0B3D20u);
}

} // namespace
} // namespace vuzadureza
