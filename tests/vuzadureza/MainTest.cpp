#include "vuzadureza/Main.h"

#include "platform/picture/PictureCodec.h"
#include "platform/window/HeadlessStage.h"
#include "tavrin/rummi/StartedRummi.h"
#include "tavrin/util/ScratchFolder.h"
#include "vuzadureza/Platform.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vuzadureza
