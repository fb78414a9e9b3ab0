// Snapshots of a dealt game with every panel, in the game's own theme, for people to judge: each
// table layout on two table backgrounds, the fans of the stock lying and standing, the timer
// running and the first opponent's turn lit.

#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/theme/DefaultTheme.h"
#include "vuzadureza/tavrin/theme/FakeThemeHost.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

TEST(PanelSnapshot, ADealtGameInEachLayoutOnTwoBackgrounds)
{
    for (const char* background : {"table01", "table06"})
    {
        for (int layout = 0; layout < 4; ++layout)
        {
            // A theme of its own for each scene: its scheduler follows the scene's clock.
            theme::testing::FakeThemeHost themeHost;
            for (const theme::DefaultTheme::BuiltIn& builtIn : theme::DefaultTheme::BUILT_IN)
            {
                themeHost.ship(std::string(builtIn.texture));
            }
            themeHost.ship(std::string(theme::DefaultTheme::PANEL_TEXTURE));
            themeHost.setting = background;
            theme::DefaultTheme shown(themeHost);
            shown.apply();
            PanelFixture fixture(1280, 800, SceneFixture::Arranger::FAKE, {}, &shown);
            fixture.f.host.layout = layout;
            fixture.f.scene->layout();
            fixture.f.startGame(3, 0);
            const int seat = fixture.opponent(0).seat();
            fixture.f.live.setTurn(seat);
            fixture.stock().startTimer(90);
            fixture.stock().setTimerTime(40, 90);
            // The highlight pulses on the frames of the theme's scheduler: a second brings it to
            // its brightest.
            for (int i = 0; i < 62; ++i)
            {
                fixture.f.frame();
                themeHost.frames.onEnterFrame();
                themeHost.frames.onExitFrame();
            }
            fixture.f.snapshot(std::string("panels-dealt-") + background + "-layout-" + std::to_string(layout));
            // Every stock card in the fan, all of it inside the panel.
            const StockView& fan = fixture.stock().stock().view();
            EXPECT_EQ(fan.cards().size(), fixture.f.live.position().stock().size());
            const platform::Rectangle panel = fixture.stock().stageBounds();
            const platform::Rectangle cards = fan.bounds(fan.root());
            EXPECT_GE(cards.x, panel.x - 0.5) << background << " " << layout;
            EXPECT_GE(cards.y, panel.y - 0.5) << background << " " << layout;
            EXPECT_LE(cards.right(), panel.right() + 0.5) << background << " " << layout;
            EXPECT_LE(cards.bottom(), panel.bottom() + 0.5) << background << " " << layout;
        }
    }
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
