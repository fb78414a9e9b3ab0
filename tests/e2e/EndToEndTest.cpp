// The real program, as `make run` starts it, played by a test through its window: pointer and
// keys reach it only as X input through the server's test extension, and where to press comes
// from the report the program writes once per frame (--report).

#include "ProgramUnderTest.h"
#include "XTestInput.h"

#include "platform/files/Folder.h"
#include "platform/picture/PictureCodec.h"
#include "tavrin/rummi/StartedRummi.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Inside the 1280 × 800 screen that `make test` gives Xvfb.
constexpr int WINDOW_WIDTH = 1200;
constexpr int WINDOW_HEIGHT = 760;
constexpr const char* SEED = "29";
// Generous: the program may run under the address sanitizer.
constexpr auto WAIT = 60s;

bool displayRequired()
{
    const char* value = std::getenv("RUMMI_DISPLAY_TESTS");
    return value != nullptr && std::string(value) == "required";
}

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const std::optional<std::string> missing = XTestInput::unavailable())
        {
            if (displayRequired())
            {
                FAIL() << *missing << "; RUMMI_DISPLAY_TESTS=required asks for a real display";
            }
            GTEST_SKIP() << *missing;
        }
        home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / "e2e";
        fs::remove_all(home);
        fs::create_directories(home / "data");
        fs::create_directories(home / "config");
        ASSERT_TRUE(input.open());
    }

    void TearDown() override
    {
        if (program)
        {
            program->killHard();
        }
    }

    // Starts the program and waits for its window and its first screen.
    void start(const std::string& aRun)
    {
        program = std::make_unique<ProgramUnderTest>(
            RUMMI_PROGRAM, home,
            std::vector<std::string>{"--seed", SEED, "--size",
                                     std::to_string(WINDOW_WIDTH) + "x" + std::to_string(WINDOW_HEIGHT)},
            aRun);
        ASSERT_TRUE(program->started());
        const auto deadline = std::chrono::steady_clock::now() + WAIT;
        while (window == 0 || !input.frame(window))
        {
            ASSERT_TRUE(program->running()) << "the program ended before its window showed:\n" << program->log();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no window of the program";
            window = input.findWindow(program->pid());
            std::this_thread::sleep_for(20ms);
        }
        frame = *input.frame(window);
        EXPECT_EQ(frame.width, WINDOW_WIDTH);
        EXPECT_EQ(frame.height, WINDOW_HEIGHT);
        EXPECT_GE(frame.x, 0);
        EXPECT_GE(frame.y, 0);
        waitFor("the start-up gate", [](const Report& aReport) { return aReport.value("running") >= 0; });
        input.focus(window);
    }

    // The report once aCondition holds; a failure naming aWhat when it does not in time.
    Report waitFor(const std::string& aWhat, const std::function<bool(const Report&)>& aCondition,
                   std::chrono::milliseconds aTimeout = WAIT)
    {
        const auto deadline = std::chrono::steady_clock::now() + aTimeout;
        Report last;
        while (std::chrono::steady_clock::now() < deadline)
        {
            last = program->report();
            if (last.valid() && aCondition(last))
            {
                return last;
            }
            if (!program->running())
            {
                break;
            }
            std::this_thread::sleep_for(15ms);
        }
        ADD_FAILURE() << "waited in vain for " << aWhat << " (frame " << last.frame << ")\n"
                      << "log:\n"
                      << program->log();
        failed = true;
        return last;
    }

    // The report a few frames after now, when what was sent has been handled.
    Report afterFrames(int aFrames = 4)
    {
        const long now = program->report().frame;
        return waitFor("frames to pass", [now, aFrames](const Report& aReport) { return aReport.frame >= now + aFrames; });
    }

    // The report once the game rests: nothing queued or flying, the player may act.
    Report playersTurn(const std::string& aWhat)
    {
        return waitFor(aWhat,
                       [](const Report& aReport)
                       {
                           return aReport.has("running") && aReport.value("turn") == aReport.value("human") &&
                                  aReport.has("mayact") && !aReport.has("queue") && !aReport.has("flying") &&
                                  !aReport.has("actions");
                       });
    }

    void moveTo(int aX, int aY) { input.moveTo(frame.x + aX, frame.y + aY); }

    void press(int aX, int aY)
    {
        moveTo(aX, aY);
        afterFrames(2);
        input.button(true);
        afterFrames(2);
        input.button(false);
        afterFrames();
    }

    void press(const Box& aBox) { press(aBox.centerX(), aBox.centerY()); }

    // Presses the newest shown node of that name; fails when none shows.
    bool pressNode(const std::string& aName)
    {
        const Report report = waitFor("\"" + aName + "\" on screen",
                                      [&aName](const Report& aReport) { return aReport.node(aName).has_value(); });
        const std::optional<NodeLine> node = report.node(aName);
        if (!node)
        {
            return false;
        }
        press(node->box);
        return true;
    }

    // Down at one point, along in steps, up at the other: as a hand drags.
    void drag(int aFromX, int aFromY, int aToX, int aToY)
    {
        moveTo(aFromX, aFromY);
        afterFrames(2);
        input.button(true);
        afterFrames(2);
        constexpr int STEPS = 8;
        for (int step = 1; step <= STEPS; ++step)
        {
            moveTo(aFromX + (aToX - aFromX) * step / STEPS, aFromY + (aToY - aFromY) * step / STEPS);
            afterFrames(1);
        }
        afterFrames(2);
        input.button(false);
        afterFrames();
    }

    void key(const std::string& aKey, const std::string& aModifier = {})
    {
        input.tap(aKey, aModifier);
        afterFrames();
    }

    // build/test-output/e2e-NN-STEP.png, what the window shows now.
    void snapshot(const std::string& aStep)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots);
        const fs::path file = fs::path(RUMMI_TEST_OUTPUT_DIR) / ("e2e-" + std::string(number) + "-" + aStep + ".png");
        const platform::Picture picture = input.capture(window);
        ASSERT_FALSE(picture.isEmpty()) << "no picture of the window for " << aStep;
        EXPECT_TRUE(platform::PictureCodec::writePng(picture, file)) << file;
    }

    // The window manager's close request; the program must end by itself, cleanly.
    void closeWindow()
    {
        input.requestClose(window);
        const std::optional<int> status = program->waitForExit(WAIT);
        EXPECT_EQ(status, std::optional<int>(0)) << "closing the window must end the program\n" << program->log();
        window = 0;
    }

    void killHard()
    {
        program->killHard();
        window = 0;
    }

    // No card gained or lost: each of the game's cards once.
    static void expectWholeDeck(const Report& aReport, const std::string& aWhen)
    {
        const std::vector<std::string> all = allCards(aReport);
        const std::set<std::string> distinct(all.begin(), all.end());
        EXPECT_EQ(all.size(), 106u) << aWhen;
        EXPECT_EQ(distinct.size(), all.size()) << aWhen;
    }

    fs::path home;
    XTestInput input;
    std::unique_ptr<ProgramUnderTest> program;
    unsigned long window = 0;
    XTestInput::Frame frame;
    int shots = 0;
    bool failed = false;
};

TEST_F(EndToEnd, PlayedThroughItsWindow)
{
    // 1. The first start: the main menu with no tables.
    start("first");
    const Report first = waitFor("the first screen at rest",
                                 [](const Report& aReport)
                                 { return aReport.value("tables") == 0 && aReport.value("sliding") == 0; });
    afterFrames();
    EXPECT_FALSE(first.has("running"));
    EXPECT_NE(program->log().find("first screen: the main menu"), std::string::npos) << program->log();
    snapshot("main-menu-empty");
    closeWindow();
}

} // namespace
} // namespace e2e
