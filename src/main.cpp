// The game program. Until the application shell exists it opens the game window on a
// placeholder table; Escape or closing the window ends it.
#include "platform/display/Container.h"
#include "platform/display/KeyCode.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextNode.h"
#include "platform/window/Window.h"

#include <filesystem>

int main(int, char** aArgv)
{
    using namespace platform;
    // The build puts the program in bin/ and the game's files in assets/ beside it.
    const auto assets = std::filesystem::absolute(aArgv[0]).parent_path().parent_path() / "assets";
    FontLibrary::current().registerGameFonts(assets / "fonts");
    std::unique_ptr<Window> window = Window::open();
    if (!window)
    {
        return 1;
    }
    Stage& stage = window->stage();
    auto felt = Container::create();
    auto note = TextNode::create("The table is being built. Escape closes the window.",
                                 {std::string(FontLibrary::GAME_FONT), 24, 0xFFECB3});
    stage.addChild(felt);
    stage.addChild(note);
    const auto layout = [&](Event&)
    {
        felt->graphics().clear();
        felt->graphics().beginGradientFill(GradientType::RADIAL, {{0x2E8B57, 1, 0}, {0x0B3D20, 1, 255}},
                                           Matrix::gradientBox(stage.stageWidth(), stage.stageHeight()));
        felt->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
        note->setPosition((stage.stageWidth() - note->width()) / 2,
                          (stage.stageHeight() - note->height()) / 2);
    };
    Event first(EventType::RESIZE);
    layout(first);
    stage.addEventListener(EventType::RESIZE, layout);
    stage.addEventListener(EventType::KEY_DOWN,
                           [&](Event& aEvent)
                           {
                               if (aEvent.as<KeyEvent>().keyCode() == KeyCode::ESCAPE)
                               {
                                   window->close();
                               }
                           });
    window->run();
    return 0;
}
