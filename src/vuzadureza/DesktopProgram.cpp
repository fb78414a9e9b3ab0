/*
 * Turns the command line into options and runs the game from them until the window closes or the
 * first screen has been written as a picture. Parsing touches nothing outside its result, so help,
 * version and usage errors end before the storage folder is locked or a window opens. After that,
 * runDesktop builds its objects in a fixed order: lock, random source, window, report,
 * application, soak player. They are locals, so they go in the reverse order, and whatever is
 * built later may refer to what was built earlier.
 */
#include "vuzadureza/DesktopProgram.h"

#include "platform/picture/PictureCodec.h"
#include "platform/text/FontLibrary.h"
#include "platform/files/Folder.h"
#include "platform/files/FolderLock.h"
#include "platform/window/Window.h"
#include "vuzadureza/Main.h"
#include "vuzadureza/ProgramReport.h"
#include "vuzadureza/SoakPlay.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <charconv>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace vuzadureza {

namespace {

// Accepts decimal digits only, and they must fill the whole text: "42" gives 42, while "42x",
// "-1", " 42", an empty text and a number beyond 64 bits all give nullopt.
std::optional<std::uint64_t> parseSeed(const std::string& aText)
{
    std::uint64_t value = 0;
    const char* end = aText.data() + aText.size();
    const auto [rest, error] = std::from_chars(aText.data(), end, value);
    if (error != std::errc() || rest != end)
    {
        return std::nullopt;
    }
    return value;
}

// Splits at the first "x" and wants a whole number on each side: "1280x800" gives 1280 and 800.
// "x800" and "1280x" fail on the empty side, and "1280x800x2" fails because the second number
// stops before the end.
std::optional<std::pair<int, int>> parseSize(const std::string& aText)
{
    // These limits are also spelled out in the error text for --size in parse, so change both
    // together.
    static constexpr int SMALLEST = 320;
    static constexpr int LARGEST = 8192;
    const std::size_t cross = aText.find('x');
    if (cross == std::string::npos)
    {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    const char* start = aText.data();
    const char* end = start + aText.size();
    const auto wide = std::from_chars(start, start + cross, width);
    const auto high = std::from_chars(start + cross + 1, end, height);
    // The pointer checks catch leftover characters, as in "1280ptx800". The range check also turns
    // down negative numbers, which from_chars reads without error.
    if (wide.ec != std::errc() || wide.ptr != start + cross || high.ec != std::errc() || high.ptr != end ||
        width < SMALLEST || width > LARGEST || height < SMALLEST || height > LARGEST)
    {
        return std::nullopt;
    }
    return std::pair{width, height};
}

} // namespace

// Reads from left to right and stops at the first help, version or faulty argument, so "--help
// --bogus" asks for help while "--bogus --help" is a usage error. When an option is repeated, the
// last value counts. The error text is set only together with USAGE_ERROR.
ProgramOptions ProgramOptions::parse(const std::vector<std::string>& aArguments)
{
    ProgramOptions options;
    for (std::size_t i = 0; i < aArguments.size(); ++i)
    {
        const std::string& argument = aArguments[i];
        if (argument == "--help" || argument == "-h")
        {
            options.action = Action::HELP;
            return options;
        }
        if (argument == "--version")
        {
            options.action = Action::VERSION;
            return options;
        }
        if (argument == "--soak")
        {
            options.soak = true;
            continue;
        }
        if (argument == "--screenshot" || argument == "--report" || argument == "--seed" || argument == "--size")
        {
            // The value is the next argument, whatever it looks like: "--report --soak" writes to
            // a file named "--soak" and does not turn soak on. An empty argument counts as
            // missing.
            if (i + 1 >= aArguments.size() || aArguments[i + 1].empty())
            {
                options.action = Action::USAGE_ERROR;
                options.error = argument + (argument == "--seed" || argument == "--size" ? " needs a value"
                                                                                          : " needs a file");
                return options;
            }
            // Moves the index on to the value, so the loop does not go on to read it as an option.
            const std::string& value = aArguments[++i];
            if (argument == "--screenshot")
            {
                options.screenshot = value;
            }
            else if (argument == "--report")
            {
                options.report = value;
            }
            else if (argument == "--seed")
            {
                options.seed = parseSeed(value);
                // An empty optional otherwise means that the option was not given, so a bad value
                // has to be reported here, before the two cases look the same to runDesktop. The
                // same holds for the size below.
                if (!options.seed)
                {
                    options.action = Action::USAGE_ERROR;
                    options.error = "--seed takes a whole number, not " + value;
                    return options;
                }
            }
            else
            {
                options.size = parseSize(value);
                if (!options.size)
                {
                    options.action = Action::USAGE_ERROR;
                    options.error = "--size takes WIDTHxHEIGHT (each 320 to 8192), not " + value;
                    return options;
                }
            }
            continue;
        }
        options.action = Action::USAGE_ERROR;
        options.error = "unknown option: " + argument;
        return options;
    }
    return options;
}

void ProgramOptions::printUsage(std::ostream& aOut)
{
    aOut << "Usage: rummi [OPTION]...\n"
            "A rummy game against up to three computer opponents.\n"
            "\n"
            "  --screenshot FILE  write the first screen, once it is at rest, to FILE as a PNG,\n"
            "                     print \"first-screen: ms=N\" (milliseconds from the start\n"
            "                     until the screen came to rest) and exit\n"
            "  --version          print the version and exit\n"
            "  --help             print this help and exit\n"
            "\n"
            "For tests:\n"
            "  --seed N           start the random source from N, so that deals repeat\n"
            "  --size WxH         open the window W by H points large\n"
            "  --report FILE      write once per frame the rectangles of the buttons and cards\n"
            "                     and the game's cards as codes to FILE\n"
            "  --soak             the computer plays your seat too; games follow one another\n"
            "                     at the top animation speed\n";
}

// Subtracts the process's start time, which the kernel gives in clock ticks since boot, from the
// present time since boot. Gives -1 when the stat file cannot be read or has too few fields.
long long processMillis()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    const std::size_t close = text.rfind(')');
    // The search runs from the end because the command name may itself contain a closing
    // parenthesis.
    if (close == std::string::npos)
    {
        return -1;
    }
    // Skips the parenthesis and the space after it, so the first field read is the state.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // starttime is the 22nd field; the state (3rd) is the first after the name.
    for (int index = 3; index <= 22 && (fields >> field); ++index)
    {
        if (index == 22)
        {
            const long ticks = sysconf(_SC_CLK_TCK);
            timespec now{};
            // The boot-time clock also counts time spent suspended, as the start time does; a
            // plain monotonic clock would leave that out and give too small a result.
            clock_gettime(CLOCK_BOOTTIME, &now);
            const long long nowMillis = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
            // Multiplies before dividing to keep the fraction of a second: 12345 ticks at 100 a
            // second are 123450 ms, so at 125000 ms since boot the process is 1550 ms old. The
            // result is only as fine as one tick, here 10 ms.
            return nowMillis - std::stoll(field) * 1000 / (ticks > 0 ? ticks : 100);
        }
    }
    return -1;
}

int runDesktop(int aCount, char** aArguments)
{
    const ProgramOptions options = ProgramOptions::parse(std::vector<std::string>(aArguments + 1, aArguments + aCount));
    // The help goes to standard output when asked for, but to standard error with status 2 after a
    // mistake, so a script can tell them apart.
    switch (options.action)
    {
    case ProgramOptions::Action::HELP:
        ProgramOptions::printUsage(std::cout);
        return 0;
    case ProgramOptions::Action::VERSION:
        std::cout << Version::VERSION << "\n";
        return 0;
    case ProgramOptions::Action::USAGE_ERROR:
        std::cerr << "rummi: " << options.error << "\n";
        ProgramOptions::printUsage(std::cerr);
        return 2;
    case ProgramOptions::Action::RUN:
        break;
    }

    // A write past the file-size limit fails like any other write (logged, the
    // store kept) instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // One copy of the game per storage folder, taken before anything is read:
    // a second copy would resume the same saved state and overwrite the first's.
    platform::FolderLock storageLock;
    // Only a lock held elsewhere ends the program; a folder that cannot be locked still lets the
    // player play. The lock object is declared before the window and the application and so
    // outlives both.
    switch (storageLock.take(platform::Folder::storage()))
    {
    case platform::FolderLock::Result::HELD_ELSEWHERE:
        tavrin::util::Log::error("Rummi is already running with this data folder");
        return 1;
    case platform::FolderLock::Result::FAILED:
        tavrin::util::Log::warning("the data folder cannot be locked; playing on without the lock");
        break;
    case platform::FolderLock::Result::TAKEN:
        break;
    }

    // A fixed seed makes the deals and the computer's choices repeat.
    std::optional<tavrin::util::Random> seeded;
    // Both optionals stand outside the if so that they last for the whole run, and the guard comes
    // second so that it goes before the source it was given.
    std::optional<tavrin::util::ScopedRandom> seededGuard;
    if (options.seed)
    {
        seeded.emplace(*options.seed);
        seededGuard.emplace(*seeded);
        tavrin::util::Log::info("random seed: " + std::to_string(*options.seed));
    }
    platform::FontLibrary::current().registerGameFonts(platform::Folder::application().root() / "fonts");
    platform::WindowOptions windowOptions;
    if (options.size)
    {
        windowOptions.width = options.size->first;
        windowOptions.height = options.size->second;
    }
    std::unique_ptr<platform::Window> window = platform::Window::open(windowOptions);
    // Window::open has already logged the reason.
    if (!window)
    {
        return 1;
    }
    // The report exists before the application, so every view built publishes into it.
    std::unique_ptr<tavrin::rummi::FrameReport> report;
    if (options.report)
    {
        report = std::make_unique<tavrin::rummi::FrameReport>(*options.report);
    }
    Main main(window->stage());
    if (report)
    {
        // Attached only now, because it needs the finished application. The section's lambda holds
        // the window by reference, which is fine since the window outlives the report.
        ProgramReport::attach(*report, main.application());
        // Frames drawn and shown so far; frames that change nothing show nothing.
        report->addSection([&window](std::string& aOut)
                           { aOut += "shown " + std::to_string(window->shownFrames()) + "\n"; });
    }
    std::unique_ptr<SoakPlay> soak;
    // Stands outside the if because the listener has to stay for the whole run; it goes before the
    // window whose stage it listens to.
    platform::ScopedListener soakFrames;
    if (options.soak)
    {
        soak = std::make_unique<SoakPlay>(main.application());
        // The computer plays the player's seat after every frame, so frames never rest.
        soakFrames = platform::ScopedListener(window->stage(), platform::EventType::FRAME_DEMAND,
                                              [](platform::Event& aEvent)
                                              { static_cast<platform::FrameDemandEvent&>(aEvent).requestFrame(); });
    }
    // However the run ends (the window closed, the quit event, SIGTERM or SIGINT, which SDL
    // turns into the quit event), the application closes before its window goes.
    struct CloseAtEnd
    {
        tavrin::rummi::Rummi& application;
        // Declared last, so it runs first on each return below, while the soak player, the report
        // and the window still exist.
        ~CloseAtEnd() { application.close(); }
    } closeAtEnd{main.application()};
    if (!options.screenshot)
    {
        // The computer moves before the report is written, so the report describes the stage after
        // that move.
        window->run(
            [&]
            {
                if (soak)
                {
                    soak->step();
                }
                if (report)
                {
                    report->write(window->stage());
                }
            });
        return 0;
    }
    // Paced as a normal start, so the time and the cost are those of a real one.
    for (std::int64_t start = tavrin::util::Clock::current().millis(); window->step();
         start = tavrin::util::Clock::current().millis())
    {
        if (main.application().firstScreenAtRest())
        {
            // One more frame shows the screen as it rests; the time is taken then,
            // before the picture is written, which is the measurement's own cost.
            window->step();
            const long long shownMillis = processMillis();
            // The line with the time is printed only once the picture is written, so a reader who
            // sees it can open the file.
            if (!platform::PictureCodec::writePng(window->stage().frame(), *options.screenshot))
            {
                std::cerr << "rummi: cannot write " << *options.screenshot << "\n";
                return 1;
            }
            std::cout << "first-screen: ms=" << shownMillis << std::endl;
            return 0;
        }
        // Gets the time from before the step, so the work of the frame counts towards its interval
        // instead of being added to it.
        window->waitForNextFrame(start);
    }
    // The window was closed before the first screen came to rest, so there is no picture and the
    // status says failure.
    return 1;
}

} // namespace vuzadureza
