#include "vuzadureza/DesktopProgram.h"

#include "platform/picture/PictureCodec.h"
#include "platform/text/FontLibrary.h"
#include "platform/files/Folder.h"
#include "platform/window/Window.h"
#include "vuzadureza/Main.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace vuzadureza {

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
        if (argument == "--screenshot")
        {
            if (i + 1 >= aArguments.size() || aArguments[i + 1].empty())
            {
                options.action = Action::USAGE_ERROR;
                options.error = "--screenshot needs a file";
                return options;
            }
            options.screenshot = aArguments[++i];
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
    aOut << "Usage: rummi [OPTION]\n"
            "A rummy game against up to three computer opponents.\n"
            "\n"
            "  --screenshot FILE  write the first screen, once it is at rest, to FILE as a PNG,\n"
            "                     print \"first-screen: ms=N\" and exit\n"
            "  --version          print the version and exit\n"
            "  --help             print this help and exit\n";
}

long long processMillis()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
    {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // starttime is the 22nd field; the state (3rd) is the first after the name.
    for (int index = 3; index <= 22 && (fields >> field); ++index)
    {
        if (index == 22)
        {
            const long ticks = sysconf(_SC_CLK_TCK);
            timespec now{};
            clock_gettime(CLOCK_BOOTTIME, &now);
            const long long nowMillis = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
            return nowMillis - std::stoll(field) * 1000 / (ticks > 0 ? ticks : 100);
        }
    }
    return -1;
}

int runDesktop(int aCount, char** aArguments)
{
    const ProgramOptions options = ProgramOptions::parse(std::vector<std::string>(aArguments + 1, aArguments + aCount));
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

    platform::FontLibrary::current().registerGameFonts(platform::Folder::application().root() / "fonts");
    std::unique_ptr<platform::Window> window = platform::Window::open();
    if (!window)
    {
        return 1;
    }
    Main main(window->stage());
    if (!options.screenshot)
    {
        window->run();
        return 0;
    }
    while (window->step())
    {
        if (main.application().firstScreenAtRest())
        {
            // One more frame shows the screen as it rests.
            window->step();
            if (!platform::PictureCodec::writePng(window->stage().frame(), *options.screenshot))
            {
                std::cerr << "rummi: cannot write " << *options.screenshot << "\n";
                return 1;
            }
            std::cout << "first-screen: ms=" << processMillis() << std::endl;
            return 0;
        }
    }
    return 1;
}

} // namespace vuzadureza
