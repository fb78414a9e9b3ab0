// The main menu with many tables, headless, on the program's own code:
//   rummi-tables-bench --write N DATA    starts the program with the storage folder under DATA
//                                        (its XDG data home) and adds N different tables through
//                                        its table list, which stores them
//   rummi-tables-bench --menu DATA [--frames F] [--width W --height H] [--png FILE]
//                                        starts the program on that store, waits for the main
//                                        menu to come to rest, then times F frames at rest and F
//                                        frames of the table list scrolling down and up, and
//                                        prints "menu: tables=N rest_frame_ms_median=A
//                                        scroll_frame_ms_median=B scroll_frame_ms_p95=C"
// bench/tables-bench.sh runs both with the real program's start-up for 0, 100 and 1,000 tables.

#include "platform/display/Node.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/Main.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace tavrin = vuzadureza::tavrin;
using tavrin::util::zarvogui::ListBox;

struct Options
{
    enum class Mode
    {
        NONE,
        WRITE,
        MENU
    };
    Mode mode = Mode::NONE;
    int tables = 0;
    std::string data;
    int frames = 240;
    int width = 1280;
    int height = 800;
    std::string png;
};

int usage()
{
    std::fprintf(stderr, "usage: rummi-tables-bench --write N DATA | --menu DATA [--frames F] [--width W] "
                         "[--height H] [--png FILE]\n");
    return 2;
}

// Starts the program on the storage folder under aData and runs frames until its gate opens;
// answers the game, or none (with a message) when the gate stayed shut.
tavrin::rummi::Rummi* startProgram(platform::HeadlessStage& aHeadless, std::unique_ptr<vuzadureza::Main>& aProgram,
                                   const std::string& aData)
{
    setenv("XDG_DATA_HOME", aData.c_str(), 1);
    const std::string config = aData + "/config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    aProgram = std::make_unique<vuzadureza::Main>(aHeadless.stage());
    auto& rummi = dynamic_cast<tavrin::rummi::Rummi&>(*aHeadless.stage().childAt(0));
    for (int i = 0; i < 600 && !rummi.gateOpen(); ++i)
    {
        aHeadless.runFrames(1);
    }
    if (!rummi.gateOpen())
    {
        std::fprintf(stderr, "tables bench: the program did not start\n");
        return nullptr;
    }
    return &rummi;
}

// N different tables: every game type, timer choice and first opponent, with one to three
// opponents, played at times spread over the last year.
int writeTables(const Options& aOptions, platform::HeadlessStage& aHeadless, tavrin::rummi::Rummi& aRummi)
{
    const std::vector<std::string> types = aRummi.gameTypes().getNames();
    static constexpr int TIMERS[] = {0, 20, 30, 45, 60, 90, 120};
    const int timers = static_cast<int>(std::size(TIMERS));
    const auto now = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    int added = 0;
    for (int i = 0; added < aOptions.tables && i < 100 * aOptions.tables + 100; ++i)
    {
        const int type = i % static_cast<int>(types.size());
        const int timer = (i / static_cast<int>(types.size())) % timers;
        const int first = (i / (static_cast<int>(types.size()) * timers)) % 16;
        std::vector<int> opponents{first, (first + 5) % 16, (first + 11) % 16};
        opponents.resize(static_cast<std::size_t>(1 + i % 3));
        auto table = std::make_shared<tavrin::rummi::Table>(types[static_cast<std::size_t>(type)], opponents,
                                                            TIMERS[timer]);
        tavrin::util::Entity entity = table->serialize();
        // Played some minutes to some months ago, a few never.
        const std::int64_t ago = static_cast<std::int64_t>(i) * 37 * 60 * 1000 % (365LL * 24 * 3600 * 1000);
        entity.setAttribute(tavrin::rummi::Table::LAST_PLAYED_KEY, i % 7 == 6 ? 0 : now - ago);
        table->deserialize(entity);
        if (aRummi.tableList().add(table))
        {
            ++added;
        }
    }
    // The tables are written at the end of the frame.
    aHeadless.runFrames(3);
    std::printf("write: tables=%d\n", added);
    return added == aOptions.tables ? 0 : 1;
}

ListBox* findList(platform::Node& aNode)
{
    if (auto* list = dynamic_cast<ListBox*>(&aNode))
    {
        return list;
    }
    for (const std::shared_ptr<platform::Node>& child : aNode.childNodes())
    {
        if (ListBox* found = findList(*child))
        {
            return found;
        }
    }
    return nullptr;
}

double percentile(std::vector<double> aValues, double aShare)
{
    if (aValues.empty())
    {
        return 0;
    }
    std::sort(aValues.begin(), aValues.end());
    const auto at = static_cast<std::size_t>(std::floor(aShare * static_cast<double>(aValues.size() - 1)));
    return aValues[at];
}

int timeMenu(const Options& aOptions, platform::HeadlessStage& aHeadless, tavrin::rummi::Rummi& aRummi)
{
    for (int i = 0; i < 600 && !aRummi.firstScreenAtRest(); ++i)
    {
        aHeadless.runFrames(1);
    }
    aHeadless.runFrames(30);
    const auto timed = [&](int aFrames, const auto& aBefore)
    {
        std::vector<double> millis;
        for (int frame = 0; frame < aFrames; ++frame)
        {
            aBefore(frame);
            const auto start = std::chrono::steady_clock::now();
            aHeadless.runFrames(1);
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return millis;
    };
    const std::vector<double> rest = timed(aOptions.frames, [](int) {});
    ListBox* list = findList(aHeadless.stage());
    std::vector<double> scroll;
    if (list != nullptr)
    {
        // Down and back up at a steady speed of a screen a second, as a wheel or a drag would.
        tavrin::util::zarvogui::ScrollPane& pane = list->pane();
        const double range = std::max(0.0, pane.contentHeight() - pane.viewHeight());
        const double step = aOptions.height / 60.0;
        double y = 0;
        double direction = 1;
        scroll = timed(aOptions.frames,
                       [&](int)
                       {
                           y += direction * step;
                           if (y > range || y < 0)
                           {
                               direction = -direction;
                               y = std::clamp(y, 0.0, range);
                           }
                           pane.setScrollY(y);
                       });
    }
    if (!aOptions.png.empty())
    {
        aHeadless.writePng(aOptions.png);
    }
    std::printf("menu: tables=%zu rest_frame_ms_median=%.3f scroll_frame_ms_median=%.3f scroll_frame_ms_p95=%.3f\n",
                aRummi.tableList().tables().size(), percentile(rest, 0.5), percentile(scroll, 0.5),
                percentile(scroll, 0.95));
    return 0;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    Options options;
    std::vector<std::string> args(aArgv + 1, aArgv + aArgc);
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& key = args[i];
        const bool more = i + 1 < args.size();
        if (key == "--write" && i + 2 < args.size())
        {
            options.mode = Options::Mode::WRITE;
            options.tables = std::atoi(args[i + 1].c_str());
            options.data = args[i + 2];
            i += 2;
        }
        else if (key == "--menu" && more)
        {
            options.mode = Options::Mode::MENU;
            options.data = args[++i];
        }
        else if (key == "--frames" && more)
        {
            options.frames = std::max(1, std::atoi(args[++i].c_str()));
        }
        else if (key == "--width" && more)
        {
            options.width = std::max(1, std::atoi(args[++i].c_str()));
        }
        else if (key == "--height" && more)
        {
            options.height = std::max(1, std::atoi(args[++i].c_str()));
        }
        else if (key == "--png" && more)
        {
            options.png = args[++i];
        }
        else
        {
            return usage();
        }
    }
    if (options.mode == Options::Mode::NONE)
    {
        return usage();
    }
    platform::HeadlessStage headless(options.width, options.height);
    std::unique_ptr<vuzadureza::Main> program;
    tavrin::rummi::Rummi* rummi = startProgram(headless, program, options.data);
    if (rummi == nullptr)
    {
        return 1;
    }
    return options.mode == Options::Mode::WRITE ? writeTables(options, headless, *rummi)
                                                : timeMenu(options, headless, *rummi);
}
