// The real program and its store file, from outside: two copies on one data
// folder, a damaged first byte, other spellings of the data folder's path, data
// homes that the base-directory convention ignores, and a file-size limit.
#include "vuzadureza/DesktopProgram.h"

#include "ChildProgram.h"

#include "platform/files/Folder.h"
#include "tavrin/rummi/StartedRummi.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h> // environ

namespace vuzadureza {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text, so a log can be polled before the child has
// created it.
std::string readFile(const fs::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are in the file before a child starts.
void writeFile(const fs::path& aPath, const std::string& aBytes)
{
    std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
    out << aBytes;
}

// Tells how a child ended. Unlike ProgramRun, it keeps an exit apart from a death by signal.
struct Exit
{
    bool exited = false; // false: killed by a signal, or still running at the deadline
    int status = -1;
    // Is 0 unless a signal ended the child.
    int signal = 0;
    std::string log; // standard output and error
};

// Owns one test's scratch folder and the children started in it. A child is entered in mRunning by
// start and taken out by wait, and the destructor ends those that are left.
class DesktopProgramStoreTest : public ::testing::Test
{
protected:
    DesktopProgramStoreTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / (std::string("store-program-") + info->name());
        fs::remove_all(home);
        // The data home is left out on purpose of the set-up: creating it falls to the game, or to
        // a test that needs a file in it.
        fs::create_directories(home / "config");
    }
    ~DesktopProgramStoreTest() override
    {
        for (const pid_t child : mRunning)
        {
            // Reached with children left when an assertion ended the test early. SIGKILL also ends
            // a child that was stopped with SIGSTOP, and the folder is removed once they are gone.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        fs::remove_all(home);
    }

    // Starts the program through the shell, after aShell (say "cd FOLDER"), with
    // the environment's data and config homes replaced: an entry of aEnvironment
    // without a value unsets the variable. With Output::PIPED the program writes
    // into a pipe that the shell copies to the log, so that a limit set by aShell
    // applies to the program's files only.
    enum class Output
    {
        FILE,
        PIPED
    };
    pid_t start(const std::vector<std::string>& aArguments,
                const std::map<std::string, std::optional<std::string>>& aEnvironment, const fs::path& aLog,
                const std::string& aShell = "true", Output aOutput = Output::FILE)
    {
        // The config home is a default that aEnvironment can override, because its entries are
        // written over this map.
        std::map<std::string, std::optional<std::string>> replaced{{"XDG_CONFIG_HOME", (home / "config").string()}};
        for (const auto& [name, value] : aEnvironment)
        {
            replaced[name] = value;
        }
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string text(*entry);
            const std::string name = text.substr(0, text.find('='));
            // An inherited XDG_DATA_HOME is dropped even when aEnvironment does not name it, so
            // the tester's own data folder is not passed on. A replaced name is left out here and
            // added below if it has a value.
            if (!replaced.contains(name) && name != "XDG_DATA_HOME")
            {
                environment.push_back(text);
            }
        }
        for (const auto& [name, value] : replaced)
        {
            // An empty text is still a value: it gives "XDG_DATA_HOME=", a variable that is set
            // but empty, while nullopt leaves the variable out.
            if (value)
            {
                environment.push_back(name + "=" + *value);
            }
        }
        // After sh -c SCRIPT, the next argument becomes $0, here the program, and the rest become
        // $@, so paths need no quoting of their own. With exec the program takes over the shell's
        // process, so in FILE mode the child's id is the program's and signals reach it. If aShell
        // fails, && keeps the program from starting.
        const std::string run = aShell + " && exec \"$0\" \"$@\"";
        // The parentheses make a subshell, so a limit set in aShell binds the program but not cat,
        // which writes the log. The pipeline's status is that of cat, so a PIPED test has to judge
        // the program by its log.
        std::vector<std::string> arguments{"/bin/sh", "-c",
                                           aOutput == Output::PIPED ? "(" + run + ") 2>&1 | cat" : run,
                                           RUMMI_PROGRAM};
        arguments.insert(arguments.end(), aArguments.begin(), aArguments.end());
        const pid_t child = spawnChild(std::move(arguments), std::move(environment), aLog, aLog);
        EXPECT_NE(child, -1);
        if (child != -1)
        {
            mRunning.push_back(child);
        }
        return child;
    }

    // Waits for the end, at most 30 s, and reads the log afterwards, when it is complete. aLog
    // must be the file given to start.
    Exit wait(pid_t aChild, const fs::path& aLog)
    {
        Exit result;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(aChild, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(aChild, SIGKILL);
                waitpid(aChild, &status, 0);
                ADD_FAILURE() << "the program ran longer than 30 s";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The child has been reaped and its id may be given to another process, so the destructor
        // must no longer signal it.
        std::erase(mRunning, aChild);
        result.exited = WIFEXITED(status);
        result.status = result.exited ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.log = readFile(aLog);
        return result;
    }

    // One run to the first screen, with the data home aData.
    Exit firstScreen(const std::map<std::string, std::optional<std::string>>& aEnvironment,
                     const std::string& aShell = "true", Output aOutput = Output::FILE)
    {
        const fs::path log = home / "log.txt";
        return wait(start({"--screenshot", (home / "first.png").string()}, aEnvironment, log, aShell, aOutput), log);
    }

    // HOME points into the scratch folder as well, so a fallback to the home folder stays inside
    // it.
    std::map<std::string, std::optional<std::string>> dataHome(const fs::path& aData) const
    {
        return {{"XDG_DATA_HOME", aData.string()}, {"HOME", home.string()}};
    }

    fs::path store() const { return home / "data" / "rummi" / "rummi.store"; }

    // A store with one table whose game runs, written by the game itself.
    void storeRunningGame()
    {
        // These scoped objects end with the method, so the test has let go of the store folder
        // before it starts the program on it.
        platform::ScopedStorageFolder storage(home / "data" / "rummi");
        ScopedPlatform adaptor(std::make_unique<tavrin::rummi::startup::FolderPlatform>(home / "nothing"));
        tavrin::util::Random random(5);
        tavrin::util::ScopedRandom scopedRandom(random);
        tavrin::rummi::startup::storeRunningTables(1);
        ASSERT_TRUE(fs::is_regular_file(store()));
    }

    fs::path home;

private:
    // Children started and not yet reaped by wait.
    std::vector<pid_t> mRunning;
};

// Beginnings of the log line that names the first screen; tests search for them anywhere in the
// log.
constexpr std::string_view RESUMED = "first screen: the saved game of";
constexpr std::string_view MAIN_MENU = "first screen: the main menu";

TEST_F(DesktopProgramStoreTest, ASecondCopyOnTheSameDataFolderLeavesAtOnce)
{
    // The first copy rests in the main menu once it has written its first store.
    const fs::path firstLog = home / "first-log.txt";
    // Started without --screenshot, so it stays open and keeps holding the data folder.
    const pid_t first = start({}, dataHome(home / "data"), firstLog);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readFile(firstLog).find(MAIN_MENU) == std::string::npos && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(readFile(firstLog).find(MAIN_MENU), std::string::npos) << readFile(firstLog);
    ASSERT_TRUE(fs::is_regular_file(store()));
    // Stopped, the first copy holds its lock but writes nothing more, so whatever
    // changes the store from here on is the second copy's doing.
    kill(first, SIGSTOP);
    // The store's bytes and time are taken after the stop, as the state that the second copy must
    // leave alone.
    const std::string before = readFile(store());
    const auto written = fs::last_write_time(store());

    const Exit second = firstScreen(dataHome(home / "data"));
    EXPECT_TRUE(second.exited);
    EXPECT_EQ(second.status, 1) << second.log;
    EXPECT_NE(second.log.find("Rummi is already running with this data folder"), std::string::npos) << second.log;
    EXPECT_EQ(second.log.find("first screen"), std::string::npos) << "it shows nothing\n" << second.log;
    EXPECT_FALSE(fs::exists(home / "first.png"));
    EXPECT_EQ(readFile(store()), before) << "the second copy wrote nothing";
    // Rewriting the same bytes would pass the comparison of contents, but it would change the
    // file's time.
    EXPECT_EQ(fs::last_write_time(store()), written);

    // A killed first copy leaves no lock behind.
    kill(first, SIGKILL);
    // Reaping the first copy makes sure its process has ended before the third one tries the same
    // folder.
    wait(first, firstLog);
    const Exit third = firstScreen(dataHome(home / "data"));
    EXPECT_EQ(third.status, 0) << third.log;
    EXPECT_NE(third.log.find(MAIN_MENU), std::string::npos) << third.log;
}

TEST_F(DesktopProgramStoreTest, AStoreWhoseFirstByteChangedIsKeptAside)
{
    storeRunningGame();
    const std::string good = readFile(store());
    for (int bit = 0; bit < 8; ++bit)
    {
        SCOPED_TRACE("bit " + std::to_string(bit));
        // Each round starts from an otherwise empty folder, so a file kept in an earlier round
        // cannot be counted again.
        fs::remove_all(home / "data");
        fs::create_directories(home / "data" / "rummi");
        std::string damaged = good;
        // Flips a single bit: for bit 1 the mask is 1 << 1 = 2, which would turn a byte 0x41 into
        // 0x43. The eight rounds cover each bit of the first byte.
        damaged[0] = static_cast<char>(damaged[0] ^ (1 << bit));
        writeFile(store(), damaged);

        const Exit run = firstScreen(dataHome(home / "data"));
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find("kept as rummi.store."), std::string::npos) << run.log;
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(home / "data" / "rummi"))
        {
            // Counts files under another name that hold exactly the damaged bytes. The sum must be
            // 1: 0 would mean the data was lost or altered, 2 that it was kept twice.
            kept += entry.path().filename() != "rummi.store" && readFile(entry.path()) == damaged ? 1 : 0;
        }
        EXPECT_EQ(kept, 1) << "the file read is kept unchanged beside the new store";
    }
}

TEST_F(DesktopProgramStoreTest, TheStoreReachedThroughAnotherSpellingOfItsFolderIsUsed)
{
    storeRunningGame();
    // The link is made beside the scratch folder and not in it, so the fixture's clean-up does not
    // reach it and the test removes it at its end.
    fs::create_directory_symlink(home, home.string() + "-linked");
    const std::vector<std::pair<std::string, std::string>> spellings{
        {"a doubled slash", home.string() + "//data"},
        {"a dot part", home.string() + "/./data"},
        {"a linked home", home.string() + "-linked/data"},
    };
    for (const auto& [name, data] : spellings)
    {
        SCOPED_TRACE(name);
        const Exit run = firstScreen({{"XDG_DATA_HOME", data}, {"HOME", home.string()}});
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find(RESUMED), std::string::npos) << run.log;
        // The saved game must be resumed from the store as it is, without the file being set aside
        // as unreadable.
        EXPECT_EQ(run.log.find("kept as"), std::string::npos) << run.log;
    }
    fs::remove(home.string() + "-linked");
}

TEST_F(DesktopProgramStoreTest, AnEmptyOrRelativeDataHomeMeansTheOneInHome)
{
    for (const std::string& data : {std::string(), std::string("data")})
    {
        SCOPED_TRACE("XDG_DATA_HOME=\"" + data + "\"");
        // Both possible places are cleared, so a store left by the first round cannot satisfy the
        // checks of the second.
        fs::remove_all(home / ".local");
        fs::remove_all(home / "data");
        // The program starts inside the scratch folder, so a relative "data" taken at its word
        // would create home/data/rummi, which is the folder the last check looks for.
        const Exit run = firstScreen({{"XDG_DATA_HOME", data}, {"HOME", home.string()}},
                                     "cd \"" + home.string() + "\"");
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(fs::is_regular_file(home / ".local" / "share" / "rummi" / "rummi.store"));
        EXPECT_FALSE(fs::exists(home / "data" / "rummi"));
    }
}

TEST_F(DesktopProgramStoreTest, AFileSizeLimitFailsTheWriteAndTheGameGoesOn)
{
    // With no byte allowed, the store's write fails, and so does the screenshot's.
    const Exit run = firstScreen(dataHome(home / "data"), "ulimit -f 0", Output::PIPED);
    EXPECT_TRUE(run.exited);
    // A shell reports a program killed by SIGXFSZ with this text. Its absence, together with the
    // messages below, shows that the program met the limit as a failed write.
    EXPECT_EQ(run.log.find("File size limit"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("cannot write " + (home / "first.png").string()), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(MAIN_MENU), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("store file not written"), std::string::npos) << run.log;
    for (const auto& entry : fs::directory_iterator(home / "data" / "rummi"))
    {
        // A failed write must not leave its temporary file behind in the data folder.
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }
}

} // namespace
} // namespace vuzadureza
