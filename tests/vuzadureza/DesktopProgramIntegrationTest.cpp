#include "vuzadureza/DesktopProgram.h"

#include "ChildProgram.h"

#include "platform/files/Folder.h"
#include "platform/picture/PictureCodec.h"
#include "tavrin/rummi/StartedRummi.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>


namespace vuzadureza {
namespace {

namespace fs = std::filesystem;

// The program run as a child with a data and configuration home of its own,
// its output collected; it is killed when it runs longer than 30 s.
struct ProgramRun
{
    int status = -1;
    bool timedOut = false;
    // What the program printed, and its log (standard error).
    std::string printed;
    std::string log;
    std::string output() const { return printed + log; }

    // The last line the program printed (sanitizer reports go to the log).
    std::string lastLine() const
    {
        std::istringstream lines(printed);
        std::string line;
        std::string last;
        while (std::getline(lines, line))
        {
            if (!line.empty())
            {
                last = line;
            }
        }
        return last;
    }
};

class DesktopProgramTest : public ::testing::Test
{
protected:
    DesktopProgramTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / (std::string("program-") + info->name());
        fs::remove_all(home);
        fs::create_directories(home / "data");
        fs::create_directories(home / "config");
    }
    ~DesktopProgramTest() override { fs::remove_all(home); }

    ProgramRun run(const fs::path& aProgram, const std::vector<std::string>& aArguments) const
    {
        const fs::path printed = home / "printed.txt";
        const fs::path log = home / "log.txt";
        ProgramRun result;
        const pid_t child = spawnWithHomes(aProgram, aArguments, home, printed, log);
        if (child < 0)
        {
            ADD_FAILURE() << "cannot start " << aProgram;
            return result;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const auto read = [](const fs::path& aPath)
        {
            std::ifstream in(aPath);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        result.printed = read(printed);
        result.log = read(log);
        return result;
    }

    // Runs with --screenshot and checks the first screen's picture and last line.
    ProgramRun firstScreen(const fs::path& aProgram, const std::string& aSnapshot) const
    {
        const fs::path shot = home / "first.png";
        ProgramRun result = run(aProgram, {"--screenshot", shot.string()});
        EXPECT_FALSE(result.timedOut) << result.output();
        EXPECT_EQ(result.status, 0) << result.output();
        EXPECT_TRUE(result.lastLine().starts_with("first-screen: ms=")) << result.output();
        std::ifstream in(shot, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto decoded = platform::PictureCodec::decode(bytes);
        EXPECT_FALSE(decoded.picture.isEmpty()) << decoded.error;
        if (!decoded.picture.isEmpty())
        {
            EXPECT_GT(decoded.picture.width(), 0);
            fs::copy_file(shot, fs::path(RUMMI_TEST_OUTPUT_DIR) / (aSnapshot + ".png"),
                          fs::copy_options::overwrite_existing);
        }
        return result;
    }

    fs::path home;
};

TEST_F(DesktopProgramTest, OptionsHelpVersionAndUnknown)
{
    const ProgramRun help = run(RUMMI_PROGRAM, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output().find("--screenshot FILE"), std::string::npos) << help.output();
    const ProgramRun version = run(RUMMI_PROGRAM, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.lastLine(), RUMMI_VERSION_TEXT);
    const ProgramRun unknown = run(RUMMI_PROGRAM, {"--no-such-option"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output().find("Usage: rummi"), std::string::npos) << unknown.output();
    const ProgramRun missing = run(RUMMI_PROGRAM, {"--screenshot"});
    EXPECT_EQ(missing.status, 2);
}

TEST_F(DesktopProgramTest, AnEmptyStorageFolderOpensTheMainMenu)
{
    const ProgramRun result = firstScreen(RUMMI_PROGRAM, "shell-first-screen");
    EXPECT_NE(result.output().find("first screen: the main menu"), std::string::npos) << result.output();
}

TEST_F(DesktopProgramTest, AStoreWithOneRunningGameResumesIt)
{
    {
        // The store file the program will find in its data home, made by the game itself.
        platform::ScopedStorageFolder storage(home / "data" / "rummi");
        ScopedPlatform adaptor(std::make_unique<tavrin::rummi::startup::FolderPlatform>(home / "nothing"));
        tavrin::util::Random random(5);
        tavrin::util::ScopedRandom scopedRandom(random);
        tavrin::rummi::startup::storeRunningTables(1);
    }
    ASSERT_TRUE(fs::is_regular_file(home / "data" / "rummi" / "rummi.store"));
    const ProgramRun result = firstScreen(RUMMI_PROGRAM, "shell-first-screen-resumed");
    EXPECT_NE(result.output().find("first screen: the saved game of"), std::string::npos) << result.output();
    EXPECT_EQ(result.output().find("first screen: the main menu"), std::string::npos) << result.output();
}

TEST_F(DesktopProgramTest, AnInstalledCopyStartsAndFindsItsData)
{
    const fs::path prefix = home / "prefix";
    // The README's install command, which leaves the debug information behind.
    const std::string install = "cmake --install \"" + std::string(RUMMI_BUILD_DIR) + "\" --strip --prefix \"" +
                                prefix.string() + "\" > \"" + (home / "install.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0);
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "rummi" / "rummi.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "rummi.png"));
    const fs::path desktopFile = prefix / "share" / "applications" / "rummi.desktop";
    const std::string validate = "desktop-file-validate \"" + desktopFile.string() + "\"";
    EXPECT_EQ(std::system(validate.c_str()), 0);

    const ProgramRun result = firstScreen(prefix / "bin" / "rummi", "shell-first-screen-installed");
    const fs::path data = (prefix / "share" / "rummi").lexically_normal();
    EXPECT_NE(result.output().find("application folder: " + data.string()), std::string::npos) << result.output();
}

} // namespace
} // namespace vuzadureza
