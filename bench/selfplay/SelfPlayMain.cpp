// Plays seeded games of one built-in game type between computer players, with
// no display and as fast as the machine allows, and checks after every turn that
// no card was gained or lost and that every table meld is valid.
//
//   rummi-selfplay --type NAME --games N --seed S [--log FILE] [--roster A,B,C,D]
//                  [--positions FILE [--every K]]
//
// The four seats are played by the searching computer opponent with the roster
// entries A, B, C and D (roster ids 0 to 15; by default seeded random picks), with
// the time limits off so that a seed repeats a run exactly. With --positions it
// also writes every K-th mid-game position (default 5) as a line of the thinker
// bench's position file, as the seat next in turn sees it.

#include "SelfPlayAudit.h"
#include "ToolSupport.h"

#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/server/HeadlessGame.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vuzadureza::tavrin;

struct Options
{
    std::string type;
    int games = 1;
    std::uint64_t seed = 1;
    std::string log;
    std::string positions;
    int every = 5;
    // The roster ids of the four seats; empty for seeded random picks.
    std::vector<int> roster;
};

// Frames one game may take before it counts as not finished.
constexpr int MAX_FRAMES_PER_GAME = 100000;
// Every pause of the game's pacing is shorter, so each lasts one frame.
constexpr double FRAME_SECONDS = 1.0;

std::optional<Options> parse(int aCount, char** aArguments)
{
    Options options;
    for (int i = 1; i < aCount; ++i)
    {
        const std::string name = aArguments[i];
        if (i + 1 >= aCount)
        {
            std::cerr << "selfplay: " << name << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = aArguments[++i];
        try
        {
            if (name == "--type")
            {
                options.type = value;
            }
            else if (name == "--games")
            {
                options.games = std::stoi(value);
            }
            else if (name == "--seed")
            {
                options.seed = std::stoull(value);
            }
            else if (name == "--log")
            {
                options.log = value;
            }
            else if (name == "--positions")
            {
                options.positions = value;
            }
            else if (name == "--every")
            {
                options.every = std::stoi(value);
            }
            else if (name == "--roster")
            {
                for (const std::string& id : tools::split(value, ','))
                {
                    options.roster.push_back(std::stoi(id));
                }
            }
            else
            {
                std::cerr << "selfplay: unknown option " << name << '\n';
                return std::nullopt;
            }
        }
        catch (const std::exception&)
        {
            std::cerr << "selfplay: " << name << " takes a number, not " << value << '\n';
            return std::nullopt;
        }
    }
    const bool badId = std::any_of(options.roster.begin(), options.roster.end(),
                                   [](int aId) { return !rummi::Roster::isRosterId(aId); });
    if (options.type.empty() || options.games < 0 || options.every < 1 || (!options.roster.empty() && options.roster.size() != 4) || badId)
    {
        std::cerr << "usage: rummi-selfplay --type NAME --games N --seed S [--log FILE] [--roster A,B,C,D] "
                     "[--positions FILE [--every K]]\n";
        return std::nullopt;
    }
    return options;
}

// The four seats, all played by computers; the host at seat 0 stands in for the human.
std::vector<std::shared_ptr<context::ServerPlayer>> players(const Options& aOptions, const rummi::Roster& aRoster)
{
    std::vector<std::shared_ptr<context::ServerPlayer>> seats;
    for (int seat = 0; seat < 4; ++seat)
    {
        const int id = aOptions.roster[static_cast<std::size_t>(seat)];
        auto player = std::make_shared<context::ServerPlayer>(std::string(aRoster.opponent(id).name()));
        player->setBotId(id);
        seats.push_back(std::move(player));
    }
    return seats;
}

} // namespace

int main(int aCount, char** aArguments)
{
    const std::optional<Options> options = parse(aCount, aArguments);
    if (!options)
    {
        return 2;
    }
    rummi::GameTypes types;
    types.restore(rummi::GameTypes::builtinRules(), rummi::GameTypes::Origin::BUILTIN);
    std::shared_ptr<rummi::GameType> type = types.get(options->type);
    if (type == nullptr || !type->builtin())
    {
        std::cerr << "selfplay: no built-in game type \"" << options->type << "\"; the types are:\n";
        for (const std::string& name : types.getNames())
        {
            std::cerr << "  " << name << '\n';
        }
        return 2;
    }
    std::ofstream logFile;
    if (!options->log.empty())
    {
        logFile.open(options->log);
        if (!logFile)
        {
            std::cerr << "selfplay: cannot write " << options->log << '\n';
            return 2;
        }
    }

    std::ofstream positionsFile;
    if (!options->positions.empty())
    {
        positionsFile.open(options->positions, std::ios::app);
        if (!positionsFile)
        {
            std::cerr << "selfplay: cannot write " << options->positions << '\n';
            return 2;
        }
    }

    util::Random random(options->seed);
    util::ScopedRandom scopedRandom(random);
    Options seated = *options;
    while (seated.roster.size() < 4)
    {
        seated.roster.push_back(random.nextInt(rummi::Roster::SIZE));
    }
    std::cout << "selfplay: roster=" << seated.roster[0] << ',' << seated.roster[1] << ',' << seated.roster[2]
              << ',' << seated.roster[3] << std::endl;
    const rummi::Roster roster;
    thinker::CanPlayOracle oracle;
    util::ScopedPort<context::MustPlayOracle> scopedOracle(&oracle);
    util::ManualClock clock;
    util::ScopedClock scopedClock(clock);
    tools::FixedScheduler source;
    util::zarvogui::Scheduler& scheduler = source.scheduler;
    server::HeadlessGame game(
        [&](context::Context& aLive, server::CurrentServer& aServers)
        {
            auto made = std::make_unique<thinker::SearchThinker>(thinker::SearchThinker::Ports{
                aLive, aServers, roster, source, thinker::FlightWatch::none(), thinker::HintScreen::none()});
            made->setTimeLimits(thinker::SearchThinker::TimeLimits::OFF);
            return made;
        });
    selfplay::SelfPlayAudit audit(game, *context::TurnEngine::current(),
                                  logFile.is_open() ? &logFile : nullptr);
    util::ScopedPort<context::TurnEngine> scopedAudit(&audit);
    audit.setPositions(positionsFile.is_open() ? &positionsFile : nullptr, options->every);

    int finished = 0;
    int started = 0;
    bool ended = false;
    game.setOnResults(
        [&]
        {
            ++finished;
            ended = true;
        });
    const auto startTime = std::chrono::steady_clock::now();
    while (started < options->games)
    {
        ++started;
        audit.startGame(started);
        ended = false;
        if (started == 1 || game.lastResults() == nullptr || finished < started - 1)
        {
            // The first game, or a fresh table after a game that did not finish.
            game.openTable(type, players(seated, roster)).startGame(0);
        }
        else
        {
            game.nextGame();
        }
        for (int frame = 0; frame < MAX_FRAMES_PER_GAME && !ended; ++frame)
        {
            clock.advance(static_cast<std::int64_t>(FRAME_SECONDS * 1000));
            scheduler.onEnterFrame();
            game.frame(FRAME_SECONDS);
            scheduler.onExitFrame();
        }
        if (!ended)
        {
            std::cerr << "selfplay: game " << started << " did not finish\n";
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    char secondsText[32];
    std::snprintf(secondsText, sizeof secondsText, "%.3f", seconds);
    std::cout << "selfplay: games=" << options->games << " finished=" << finished
              << " violations=" << audit.violations() << " turns=" << audit.turns()
              << " seconds=" << secondsText << std::endl;
    return audit.violations() > 0 ? 1 : 0;
}
