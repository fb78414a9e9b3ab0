/*
 * Checks what BackendClient does without a network: UTC dates, the coding of the state file, the
 * signed POST body and the queue of entries waiting to be sent. The first tests call static
 * functions and need no client. The offline tests go through the disk instead: the fixture encodes
 * a JSON state into STATE_FILE, starts a client whose first two Connection members are null, and
 * the test looks at what the client kept of that state. They run under a manual clock set to
 * MORNING and in a folder named after the test.
 */
#include "vuzadureza/backend/BackendClient.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vuzadureza::backend
{

namespace
{

using json = nlohmann::json;

constexpr std::string_view SALT = "salt of the tests";
constexpr std::int64_t MORNING = 1'772'877'600'000; // 2026-03-07 10:00 UTC

// Runs a test under a time zone far from UTC, so a local date would differ.
class FarTimeZone
{
  public:
    FarTimeZone()
    {
        // The text is copied into mPrevious because a later setenv may invalidate the pointer
        // getenv gave. mHad is kept beside it, since an unset TZ and an empty one are different
        // settings to go back to.
        const char* previous = std::getenv("TZ");
        mHad = previous != nullptr;
        mPrevious = mHad ? previous : "";
        // POSIX counts offsets westwards, so -14 puts local time 14 hours ahead of UTC. MORNING,
        // 10:00 UTC on March 7, is then local midnight of March 8, and a date taken from local
        // time would fail the second case.
        setenv("TZ", "XXX-14", 1);
        tzset();
    }
    ~FarTimeZone()
    {
        if (mHad)
        {
            setenv("TZ", mPrevious.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool mHad = false;
    std::string mPrevious;
};

TEST(BackendClientTest, DatesAreUtcWhateverTheTimeZone)
{
    FarTimeZone zone;
    struct Case
    {
        std::int64_t millis;
        const char* date;
    };
    // Around the day's end: 10:00 plus 13:59 is 23:59, still March 7, and one minute more is March
    // 8. The last case is a leap day in a century year.
    for (const Case each :
         {Case{0, "1970-01-01"}, Case{MORNING, "2026-03-07"},
          Case{MORNING + 13 * 3'600'000 + 59 * 60'000, "2026-03-07"},
          Case{MORNING + 14 * 3'600'000, "2026-03-08"}, Case{951'782'400'000, "2000-02-29"}})
    {
        EXPECT_EQ(BackendClient::utcDate(each.millis), each.date) << each.millis;
    }
}

TEST(BackendClientTest, TheStateFileIsSignedAndCompressed)
{
    const std::string text = R"({"plid":5})";
    // The last argument chooses plain text: with true the state passes through both functions
    // unchanged, with false it is signed and compressed, so "plid" cannot be found in the bytes.
    const std::string bytes = BackendClient::encodeState(SALT, text, false);
    EXPECT_EQ(bytes.find("plid"), std::string::npos);
    EXPECT_EQ(BackendClient::decodeState(SALT, bytes, false), text);
    EXPECT_FALSE(BackendClient::decodeState("other salt", bytes, false));
    EXPECT_EQ(BackendClient::encodeState(SALT, text, true), text);
    EXPECT_EQ(BackendClient::decodeState(SALT, text, true), text);
    // Damaged: cut short, or flipped.
    EXPECT_FALSE(BackendClient::decodeState(SALT, bytes.substr(0, bytes.size() / 2), false));
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 0x55;
    EXPECT_FALSE(BackendClient::decodeState(SALT, flipped, false));
    EXPECT_FALSE(BackendClient::decodeState(SALT, "", false));
}

TEST(BackendClientTest, AStateFileThatInflatesBeyond16MiBIsRefused)
{
    // The longest text accepted is MAX_STATE_BYTES - 32, so 32 bytes besides the text count
    // towards the limit; one more space tips it over.
    const std::string inside(BackendClient::MAX_STATE_BYTES - 32, ' ');
    const std::string beyond(BackendClient::MAX_STATE_BYTES - 31, ' ');
    for (const auto* text : {&inside, &beyond})
    {
        const std::string bytes = BackendClient::encodeState(SALT, *text, false);
        // Spaces compress so well that both files stay small. The limit therefore has to be
        // applied to the inflated size, not to the size of the file.
        EXPECT_LT(bytes.size(), 100'000u);
        EXPECT_EQ(BackendClient::decodeState(SALT, bytes, false).has_value(), text == &inside);
    }
}

TEST(BackendClientTest, ThePostBodyIsPrefixJsonSeparatorAndSignature)
{
    // The signature of key + JSON, which the service recomputes.
    EXPECT_EQ(BackendClient::postBody("key", R"({"a":1})"),
              std::string("data={\"a\":1}&sig=") + "196bc88b34bd3b486f5c8de871f1d1a6");
}

class OfflineClientTest : public ::testing::Test
{
  protected:
    OfflineClientTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder outlives the run, so it is emptied first; otherwise a state file left by an
        // earlier run could be loaded.
        mRoot = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "backend-offline" / info->name();
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
    }

    std::unique_ptr<BackendClient> start(const json& aState)
    {
        // The file has to be in place before the client starts, because starting is what loads it.
        platform::Folder(mRoot).write(BackendClient::STATE_FILE,
                                      BackendClient::encodeState(SALT, aState.dump(), false));
        auto client = std::make_unique<BackendClient>(
            std::string(SALT), BackendClient::Connection{nullptr, nullptr, platform::Folder(mRoot), {}, {}});
        client->start("app", "key", "0.1.0L");
        return client;
    }

    tavrin::util::ManualClock mClock{1000, MORNING};
    // Declared after mClock so that it is destroyed first and never outlasts the clock it refers
    // to.
    tavrin::util::ScopedClock mScoped{mClock};
    std::filesystem::path mRoot;
};

TEST_F(OfflineClientTest, TheQueueHoldsAThousandAndDropsTheOldestReportNeverTheRegistration)
{
    // One registration (op 1) and the reports g0 to g999 make 1001 entries, one too many. Loading
    // drops g0, and the report added later drops g1, while the registration stays at the front
    // although it is older than both.
    json queue = json::array({{{"op", 1}}});
    for (int i = 0; i < 1000; ++i)
    {
        queue.push_back({{"op", 3}, {"game", "g" + std::to_string(i)}});
    }
    auto client = start({{"queue", queue}});
    ASSERT_EQ(client->queue().size(), BackendClient::MAX_QUEUE);
    EXPECT_EQ(client->queue()[0].at("op"), 1);
    EXPECT_EQ(client->queue()[1].at("game"), "g1");
    client->reportGame("new", true);
    ASSERT_EQ(client->queue().size(), BackendClient::MAX_QUEUE);
    EXPECT_EQ(client->queue()[0].at("op"), 1);
    EXPECT_EQ(client->queue()[1].at("game"), "g2");
    EXPECT_EQ(client->queue().back().at("game"), "new");
}

TEST_F(OfflineClientTest, StateMembersOfTheWrongTypeCountAsAbsent)
{
    struct Case
    {
        json state;
        std::int64_t playerId;
        std::size_t queued; // after start; a start unregistered queues its registration
    };
    // A player id counts only as a positive whole number; otherwise it reads as 0 and the start
    // queues a registration, hence the 1. In the mixed queue just {"op": 4} survives: the others
    // are no object, lack an op, or have one that is out of range or a string.
    const std::vector<Case> cases = {
        {{{"plid", 5}, {"queue", json::array({{{"op", 3}}})}}, 5, 1},
        {{{"plid", "5"}}, 0, 1},
        {{{"plid", -2}}, 0, 1},
        {{{"plid", 5.5}}, 0, 1},
        {{{"plid", 5}, {"queue", "x"}}, 5, 0},
        {{{"plid", 5}, {"queue", json::array({1, json::object(), {{"op", 12}}, {{"op", "3"}}, {{"op", 4}}})}},
         5,
         1},
        {{{"plid", 5}, {"records", json::array()}, {"extra", 3}, {"sessions", "x"}, {"lbSize", 0}}, 5, 0},
        {json::array({1, 2}), 0, 1},
        {{{"plid", 5}, {"name", 7}, {"dayVersion", json::array()}, {"nameChanged", "yes"}}, 5, 0},
    };
    for (const Case& each : cases)
    {
        auto client = start(each.state);
        EXPECT_EQ(client->playerId(), each.playerId) << each.state;
        EXPECT_EQ(client->queue().size(), each.queued) << each.state;
        // Holds for the state with "lbSize" 0 as well: zero has the right type but is replaced by
        // the default.
        EXPECT_EQ(client->leaderboardSize(), BackendClient::DEFAULT_LEADERBOARD_SIZE);
        EXPECT_EQ(client->playerName(), "") << each.state;
    }
}

TEST_F(OfflineClientTest, ANeverStartedClientHoldsResultsOnlyInMemory)
{
    BackendClient client(std::string(SALT),
                         BackendClient::Connection{nullptr, nullptr, platform::Folder(mRoot), {}, {}});
    client.reportGame("Kessa 60", true);
    client.deactivated();
    // The one entry is the report itself; without a start no registration is queued.
    EXPECT_EQ(client.queue().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(mRoot / BackendClient::STATE_FILE));
}

} // namespace

} // namespace vuzadureza::backend
