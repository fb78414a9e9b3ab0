/*
 * Runs the real desktop program as a child process and judges it from outside, by its exit status,
 * its printed text and log, the screenshot it writes and the requests a FakeService receives. The
 * fixture gives a test its own scratch folder, and the data and config homes in it carry the store
 * and the service settings from one run to the next. Short runs go through run and firstScreen,
 * which wait for the end; longer ones are started, watched with waitFor and ended with stop.
 * Settings and stored games must be in place before the child starts.
 */
#include "vuzadureza/DesktopProgram.h"

#include "ChildProgram.h"
#include "FakeService.h"

#include "platform/files/Folder.h"
#include "platform/picture/PictureCodec.h"
#include "tavrin/rummi/StartedRummi.h"
#include "vuzadureza/backend/BackendClient.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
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
    // Stays -1 when the program could not be started or was ended by a signal, so a comparison
    // with a real exit status fails in those cases.
    int status = -1;
    bool timedOut = false;
    // What the program printed, and its log (standard error).
    std::string printed;
    std::string log;
    // The two texts are joined one after the other, so their order here says nothing about which
    // was written first.
    std::string output() const { return printed + log; }

    // The last line the program printed (sanitizer reports go to the log).
    std::string lastLine() const
    {
        // Blank lines are passed over, so "a\nb\n\n" gives "b", and a program that printed nothing
        // gives an empty text.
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

// Owns the scratch folder of one test and the helpers that run the program in it. Background
// children are not tracked here, so a test that calls start has to end the child with stop.
class DesktopProgramTest : public ::testing::Test
{
protected:
    DesktopProgramTest()
    {
        // The test's name goes into the folder's name, which keeps tests of this fixture apart.
        // The folder is emptied first, because a run that was broken off may have left a store
        // that would change the first screen.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / (std::string("program-") + info->name());
        fs::remove_all(home);
        fs::create_directories(home / "data");
        fs::create_directories(home / "config");
    }
    ~DesktopProgramTest() override { fs::remove_all(home); }

    // Runs the program to its end and collects its result. Both output files are read after the
    // child has been reaped, so the texts are complete.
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
        // With WNOHANG, waitpid answers 0 while the child still runs and the child's id once it
        // has ended, which also fills in status.
        while (waitpid(child, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(child, SIGKILL);
                // The killed child still has to be reaped. This call also replaces status with the
                // death by signal, which becomes -1 below.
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
        // Looks at standard output alone, so log lines written after the timing line do not
        // disturb the check.
        EXPECT_TRUE(result.lastLine().starts_with("first-screen: ms=")) << result.output();
        std::ifstream in(shot, std::ios::binary);
        // The extra parentheses around the first argument keep this from being read as the
        // declaration of a function named bytes.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto decoded = platform::PictureCodec::decode(bytes);
        EXPECT_FALSE(decoded.picture.isEmpty()) << decoded.error;
        if (!decoded.picture.isEmpty())
        {
            EXPECT_GT(decoded.picture.width(), 0);
            // The scratch folder goes away with the fixture, so the picture is copied out under
            // the snapshot's name to be looked at after the run.
            fs::copy_file(shot, fs::path(RUMMI_TEST_OUTPUT_DIR) / (aSnapshot + ".png"),
                          fs::copy_options::overwrite_existing);
        }
        return result;
    }

    // Starts the program in the background; its printed text and log go to log.txt.
    pid_t start(const std::vector<std::string>& aArguments) const
    {
        // Naming one file twice makes spawnChild duplicate the descriptor, so both streams share
        // one write position and do not overwrite each other. The file is emptied at each start,
        // so log() shows the latest child's text and nothing from earlier runs.
        const pid_t child = spawnWithHomes(RUMMI_PROGRAM, aArguments, home, home / "log.txt", home / "log.txt");
        EXPECT_GT(child, 0);
        return child;
    }

    // Reads the file as it stands at the moment, which may be while the child is still writing to
    // it.
    std::string log() const
    {
        std::ifstream in(home / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Waits (at most 60 s) until the condition holds or the child has ended.
    bool waitFor(pid_t aChild, const std::function<bool()>& aDone) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // The condition is tested before the child's state, so a child that has already done
            // its work and ended still counts as success.
            if (aDone())
            {
                return true;
            }
            // A nonzero answer means the child is no longer running. Its exit status is dropped
            // here, so a test that needs the status must get it from stop while the child lives.
            if (waitpid(aChild, nullptr, WNOHANG) != 0)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Sends the signal and answers the exit status (-1 when the child did not end by itself in 30 s).
    static int stop(pid_t aChild, int aSignal)
    {
        // The program is expected to catch the signal and leave in order: an exit with 0 gives 0,
        // while a death by the signal itself gives -1, just as a time-out does.
        kill(aChild, aSignal);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (waitpid(aChild, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(aChild, SIGKILL);
                waitpid(aChild, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Writes the settings file into the config home that start and run hand to the program. Call
    // it before starting the child.
    void configureServices(const testing::FakeService& aService) const
    {
        fs::create_directories(home / "config" / "rummi");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a child can be started.
        std::ofstream(home / "config" / "rummi" / "services.conf")
            << "directory = " << aService.directoryUrl() << "\napp_id = " << testing::FakeService::APP_ID
            << "\nsigning_key = " << testing::FakeService::SIGNING_KEY << "\ncontent_url = " << aService.contentUrl()
            << "\n";
    }

    fs::path home;
};

// The requests of every post the service received, in order.
std::vector<nlohmann::json> requestsOf(const testing::FakeService& aService)
{
    // Flattens the batches: one post whose data is [a, b] and a second with [c] give a, b, c. A
    // post without a data member adds nothing.
    std::vector<nlohmann::json> requests;
    for (const testing::SeenPost& post : aService.posts())
    {
        if (post.envelope.is_object() && post.envelope.contains("data"))
        {
            for (const auto& request : post.envelope.at("data"))
            {
                requests.push_back(request);
            }
        }
    }
    return requests;
}

// Counts single requests and not posts, so two of the same op in one batch count as 2. A request
// without an op reads as 0 and matches neither of the values asked for here.
int countOp(const testing::FakeService& aService, int aOp)
{
    int count = 0;
    for (const auto& request : requestsOf(aService))
    {
        count += request.value("op", 0) == aOp ? 1 : 0;
    }
    return count;
}

// A store whose one table is at the start of seat 0's turn with three kings in
// seat 0's opened hand: the computer that plays the seat in a soak run lays
// them and wins the game in its first turn. The other cards of the hand go to
// the opponent, so the deck stays whole.
void storeAGameSeatZeroWinsAtOnce(const fs::path& aHome)
{
    namespace rummi = tavrin::rummi;
    // The order of these locals matters: they are destroyed in reverse, so the app and the table
    // go first, while the storage folder, the platform and the random source are still in place.
    platform::ScopedStorageFolder storage(aHome / "data" / "rummi");
    ScopedPlatform adaptor(std::make_unique<rummi::startup::FolderPlatform>(aHome / "nothing"));
    tavrin::util::Random random(5);
    tavrin::util::ScopedRandom scopedRandom(random);
    auto app = std::make_unique<rummi::startup::Started>();
    auto table = std::make_shared<rummi::Table>(std::string(rummi::Table::DEFAULT_GAME), std::vector<int>{3});
    ASSERT_TRUE(app->rummi->tableList().add(table));
    app->rummi->playTable(*table);
    // Runs frames until the table has a saved game. The limit of 600 rounds turns a game that does
    // not get there into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !tavrin::context::GameContext::hasSavedGame(table.get()); ++i)
    {
        app->headless.runFrames();
    }
    ASSERT_TRUE(tavrin::context::GameContext::hasSavedGame(table.get()));
    using tavrin::context::SavedGame;
    using tavrin::position::Position;
    // The position is taken out of the saved game, changed, and put back further down; the table
    // gets the result through setCurrent.
    tavrin::util::Entity saved = *table->current();
    tavrin::util::Entity position = *saved.getEntity(SavedGame::POSITION_KEY);
    const std::vector<std::string> kings{"0d", "1d", "2d"};
    const auto withoutKings = [&](const std::string& aCodes)
    {
        std::string rest;
        // Card codes are two characters long, so the text is walked in pairs and a match cannot
        // straddle two cards. For example, "3a1d4b" is read as 3a, 1d, 4b and becomes "3a4b".
        for (std::size_t i = 0; i + 1 < aCodes.size(); i += 2)
        {
            const std::string code = aCodes.substr(i, 2);
            if (std::find(kings.begin(), kings.end(), code) == kings.end())
            {
                rest += code;
            }
        }
        return rest;
    };
    // The cards of a hand follow its last slash: "1/0d1d2d" gives "0d1d2d". Without a slash, rfind
    // answers npos, npos + 1 wraps to 0, and the whole text is taken.
    const auto cardsOf = [](const std::string& aHand) { return aHand.substr(aHand.rfind('/') + 1); };
    tavrin::util::EntityValue::List hands = position.getArray(Position::HANDS_KEY);
    ASSERT_EQ(hands.size(), 4U);
    const std::string seat0 = *hands[0].text();
    const std::string seat1 = *hands[1].text();
    // With melds already on the table, moving cards between the hands and the stock would not
    // account for the whole deck.
    ASSERT_EQ(position.getArray(Position::MELDS_KEY).size(), 0U);
    hands[0] = tavrin::util::EntityValue(std::string("1/0d1d2d"));
    // Seat 1 keeps its own text up to and including the slash, then gets its own cards and those
    // seat 0 gave up. The kings are filtered from both, since seat 0 now holds them.
    hands[1] = tavrin::util::EntityValue(seat1.substr(0, seat1.rfind('/') + 1) + withoutKings(cardsOf(seat1)) +
                                         withoutKings(cardsOf(seat0)));
    position.setAttribute(Position::HANDS_KEY, std::move(hands));
    // A king that was still in the stock has to leave it too, or the card would exist twice.
    position.setAttribute(Position::STOCK_KEY, withoutKings(position.getText(Position::STOCK_KEY)));
    saved.setAttribute(SavedGame::POSITION_KEY, std::move(position));
    saved.setAttribute(SavedGame::TURN_KEY, 0);
    // The saved game holds the hand a second time beside the position, so it must name the same
    // three cards as hands[0].
    saved.setAttribute(SavedGame::HAND_KEY, std::string("0d1d2d"));
    table->setCurrent(saved);
    // Nothing has reached the store until this call, so it has to come after setCurrent.
    app->save();
}

// Help and version end with 0, while an option that is unknown or lacks its value ends with 2.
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
        // The inner block ends before the child starts, so the test's own storage folder, platform
        // and random source are released by then. The platform gets a folder that the fixture does
        // not create.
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
    // The paths are quoted because a shell runs the command. Its output goes into the scratch
    // folder, and the assertion stops the test here when there is no installed program to run.
    ASSERT_EQ(std::system(install.c_str()), 0);
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "rummi" / "rummi.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "rummi.png"));
    const fs::path desktopFile = prefix / "share" / "applications" / "rummi.desktop";
    const std::string validate = "desktop-file-validate \"" + desktopFile.string() + "\"";
    EXPECT_EQ(std::system(validate.c_str()), 0);

    const ProgramRun result = firstScreen(prefix / "bin" / "rummi", "shell-first-screen-installed");
    // The program's log is compared as text, so dots and doubled slashes in the expected path are
    // resolved first, without touching the disk.
    const fs::path data = (prefix / "share" / "rummi").lexically_normal();
    EXPECT_NE(result.output().find("application folder: " + data.string()), std::string::npos) << result.output();
}

TEST_F(DesktopProgramTest, WithServicesTheProgramRegistersAndFetchesThePictureListAtStart)
{
    // The service has its content and the settings file names its addresses before the child
    // starts, because the test is about what the program asks for at its start.
    testing::FakeService service;
    service.setContent("list.json", R"(["felt","oak"])");
    configureServices(service);
    const pid_t child = start({"--seed", "3"});
    // Both counts have to be exactly 1, so a registration or a list fetched twice fails the test.
    EXPECT_TRUE(waitFor(child, [&] { return countOp(service, 1) == 1 && service.count("/content/list.json") == 1; }))
        << log();
    EXPECT_EQ(stop(child, SIGTERM), 0) << log();
    for (const testing::SeenPost& post : service.posts())
    {
        EXPECT_TRUE(post.signatureOk);
    }
}

TEST_F(DesktopProgramTest, AGameWonBeforeTheCloseIsSentAtTheNextStart)
{
    // One service and one data home serve all three runs, so the counts add up across them: one op
    // 1 after the first, still no op 3 after the second, and one op 3 after the third.
    testing::FakeService service;
    configureServices(service);
    // A first run registers, so that no registration reply sends the result within the soak run.
    const pid_t first = start({"--seed", "3"});
    // Waiting for the request alone is not enough: the state file shows that the registration was
    // also stored, so the soak run starts as a registered one.
    ASSERT_TRUE(waitFor(first, [&] { return countOp(service, 1) == 1 && fs::exists(home / "data" / "rummi" / std::string(backend::BackendClient::STATE_FILE)); }))
        << log();
    EXPECT_EQ(stop(first, SIGTERM), 0) << log();

    // Has to come between the runs, when no child has the store open.
    storeAGameSeatZeroWinsAtOnce(home);
    const pid_t soak = start({"--seed", "3", "--soak"});
    // The log was emptied when this child started, so the line found must come from the soak run.
    ASSERT_TRUE(waitFor(soak, [&] { return log().find("soak: games=1") != std::string::npos; })) << log();
    EXPECT_EQ(stop(soak, SIGTERM), 0) << log();
    EXPECT_EQ(countOp(service, 3), 0) << "a result goes out with the next batch, at the next start";

    const pid_t again = start({"--seed", "3"});
    EXPECT_TRUE(waitFor(again, [&] { return countOp(service, 3) == 1; })) << log();
    EXPECT_EQ(stop(again, SIGINT), 0) << log();
    for (const auto& request : requestsOf(service))
    {
        if (request.value("op", 0) == 3)
        {
            EXPECT_EQ(request.value("game", ""), "Quon Rummy 0");
            // The default of -1 differs from both expected values, so a field that is absent fails
            // instead of passing as 0.
            EXPECT_EQ(request.value("won", -1), 1);
            EXPECT_EQ(request.value("lost", -1), 0);
        }
    }
}

} // namespace
} // namespace vuzadureza
