// What the idle bench (bench/idle-bench.sh) needs besides the program: a storage folder that
// holds a game in progress, and input to the program's window through the X server's test
// extension, as a player gives it.
//
//   rummi-idle-driver prepare SECONDS    a table of the default game against one opponent, with
//                                        a turn timer of SECONDS (0: none), played on a headless
//                                        stage until the player's first turn and saved in the
//                                        storage folder of $XDG_DATA_HOME
//   rummi-idle-driver click PID X Y      a press and release at a point of PID's window
//   rummi-idle-driver key PID NAME       a key tap (an X key name: Escape, Return) to PID's window
//   rummi-idle-driver hide PID           unmaps PID's window, as when it is hidden

#include "XTestInput.h"

#include "platform/window/HeadlessStage.h"
#include "vuzadureza/Main.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace tavrin = vuzadureza::tavrin;

int prepare(int aSeconds)
{
    platform::HeadlessStage headless(1280, 800);
    vuzadureza::Main program(headless.stage());
    tavrin::rummi::Rummi& rummi = program.application();
    for (int i = 0; i < 1200 && !rummi.firstScreenAtRest(); ++i)
    {
        headless.runFrames(1);
    }
    auto table = std::make_shared<tavrin::rummi::Table>(std::string(tavrin::rummi::Table::DEFAULT_GAME),
                                                        std::vector<int>{3}, aSeconds);
    rummi.tableList().add(table);
    if (rummi.topView() != &rummi.gameView())
    {
        rummi.popView();
    }
    rummi.playTable(*table);
    const tavrin::context::GameContext& live = rummi.context();
    for (int i = 0; i < 6000 && !(tavrin::context::GameContext::hasSavedGame(table.get()) && live.isHumansTurn());
         ++i)
    {
        headless.runFrames(1);
    }
    if (!tavrin::context::GameContext::hasSavedGame(table.get()))
    {
        std::fprintf(stderr, "idle driver: the game was not saved\n");
        return 1;
    }
    // The end of the frame writes the store.
    headless.runFrames(2);
    return 0;
}

int withWindow(int aPid, const std::function<int(e2e::XTestInput&, unsigned long)>& aAction)
{
    if (const std::optional<std::string> why = e2e::XTestInput::unavailable())
    {
        std::fprintf(stderr, "idle driver: %s\n", why->c_str());
        return 1;
    }
    e2e::XTestInput input;
    unsigned long window = 0;
    for (int i = 0; i < 100 && window == 0; ++i)
    {
        window = input.findWindow(aPid);
        if (window == 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (window == 0)
    {
        std::fprintf(stderr, "idle driver: no window of process %d\n", aPid);
        return 1;
    }
    return aAction(input, window);
}

} // namespace

int main(int aCount, char** aArguments)
{
    const std::vector<std::string> args(aArguments + 1, aArguments + aCount);
    if (args.size() == 2 && args[0] == "prepare")
    {
        return prepare(std::atoi(args[1].c_str()));
    }
    if (args.size() == 4 && args[0] == "click")
    {
        const int x = std::atoi(args[2].c_str());
        const int y = std::atoi(args[3].c_str());
        return withWindow(std::atoi(args[1].c_str()),
                          [x, y](e2e::XTestInput& aInput, unsigned long aWindow)
                          {
                              const std::optional<e2e::XTestInput::Frame> frame = aInput.frame(aWindow);
                              if (!frame)
                              {
                                  return 1;
                              }
                              aInput.moveTo(frame->x + x, frame->y + y);
                              std::this_thread::sleep_for(std::chrono::milliseconds(50));
                              aInput.button(true);
                              std::this_thread::sleep_for(std::chrono::milliseconds(50));
                              aInput.button(false);
                              return 0;
                          });
    }
    if (args.size() == 3 && args[0] == "key")
    {
        const std::string key = args[2];
        return withWindow(std::atoi(args[1].c_str()),
                          [&key](e2e::XTestInput& aInput, unsigned long aWindow)
                          {
                              aInput.focus(aWindow);
                              aInput.tap(key);
                              return 0;
                          });
    }
    if (args.size() == 2 && args[0] == "hide")
    {
        return withWindow(std::atoi(args[1].c_str()),
                          [](e2e::XTestInput&, unsigned long aWindow)
                          {
                              Display* display = XOpenDisplay(nullptr);
                              if (display == nullptr)
                              {
                                  return 1;
                              }
                              XUnmapWindow(display, aWindow);
                              XSync(display, False);
                              XCloseDisplay(display);
                              return 0;
                          });
    }
    std::fprintf(stderr, "usage: rummi-idle-driver prepare SECONDS | click PID X Y | key PID NAME | hide PID\n");
    return 2;
}
