/*
 * Drives BackendClient against a fake web service, with a clock that the tests advance by hand. A
 * test may first write a state file; it then starts a client, lets frames run until the service
 * has seen enough posts, and compares the op numbers of each batch. Op 1 is a registration, 2 a
 * day of use, 3 a game result, 5 a name, 7 a leaderboard request, 8 fetches a record and 9 stores
 * one. Clients of one test share a folder, so what one saves in deactivated() the next reads at
 * its start.
 */
#include "vuzadureza/backend/BackendClient.h"

#include "vuzadureza/FakeService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vuzadureza::backend
{

namespace
{

using testing::FakeService;
using json = nlohmann::json;

constexpr std::string_view SALT = "salt of the tests";
constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t DAY = BackendClient::DAY_MILLIS;

class BackendClientIntegrationTest : public vuzadureza::testing::ServiceTest
{
  protected:
    BackendClientIntegrationTest() : ServiceTest("backend-client") {}

    // Makes a client without starting it, so a test can still change settings or the service's
    // replies. Each call uses the same folder, which is how a test plays a second run of the
    // program.
    std::unique_ptr<BackendClient> makeClient()
    {
        return std::make_unique<BackendClient>(
            std::string(SALT), BackendClient::Connection{
                                   &mHttp, &mTimers, platform::Folder(mRoot), mService.directoryUrl(), {}});
    }

    // The version given here comes back as "v" in the day reports that the tests compare.
    static void start(BackendClient& aClient)
    {
        aClient.start(FakeService::APP_ID, FakeService::SIGNING_KEY, "0.1.0L");
    }

    // A client that registered in an earlier run, with the queue given.
    void writeState(json aState, std::string_view aSalt = SALT)
    {
        // Encodes the state as the client expects to find it. With a salt other than SALT the
        // client rejects the file and starts as if it had none.
        platform::Folder(mRoot).write(BackendClient::STATE_FILE,
                                      BackendClient::encodeState(aSalt, aState.dump(), false));
    }
    // The saved player id is 5, while the fake service gives 17 to a new player, so the id tells a
    // state that was read from a fresh registration.
    static json registered(std::vector<json> aQueue = {})
    {
        return {{"plid", 5}, {"name", "Ann"}, {"queue", aQueue}};
    }
    // The date lies one day before the tests' first day, 2026-03-07, as it would for a result left
    // over from an earlier run.
    static json game(const std::string& aName)
    {
        return {{"op", 3}, {"date", "2026-03-06"}, {"game", aName}, {"won", 1}, {"lost", 0}};
    }

    // A start whose posts reach the count; the posts when the client has settled.
    std::vector<testing::SeenPost> startAndSend(BackendClient& aClient, std::size_t aCount)
    {
        start(aClient);
        EXPECT_TRUE(postsReach(aCount));
        mFrames.settle();
        return mService.posts();
    }

    // Runs frames until the service has seen at least aCount posts, counted over the whole test
    // and not per client. To show that nothing more is sent, a test must also settle the frames
    // and compare the exact number.
    bool postsReach(std::size_t aCount)
    {
        return mFrames.until([&] { return mService.posts().size() >= aCount; });
    }
    // Advances by the difference to the present wall time, so time spent within a run does not add
    // up: after a run of 90 seconds, the step to a day three days later is three days less 90
    // seconds.
    void toWall(std::int64_t aWall) { mClock.advance(aWall - mClock.wallMillis()); }
};

TEST_F(BackendClientIntegrationTest, AFirstStartRegistersAloneAndTheRestFollows)
{
    auto client = makeClient();
    start(*client);
    client->reportGame("Kessa 60", true);
    // The game result is queued before the player has an id, so it has to wait for the reply to
    // the registration and goes out in a second post. Both posts use the address from one
    // directory lookup.
    ASSERT_TRUE(postsReach(2));
    mFrames.settle();
    const auto posts = mService.posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].ops(), std::vector<int>{1});
    EXPECT_EQ(posts[1].ops(), std::vector<int>{3});
    EXPECT_EQ(client->playerId(), 17);
    EXPECT_EQ(client->playerName(), "#17");
    EXPECT_TRUE(client->queue().empty());
    EXPECT_EQ(mService.count("/directory"), 1);
}

TEST_F(BackendClientIntegrationTest, ThePostIsTheJsonAsItIsWithItsSignature)
{
    auto client = makeClient();
    start(*client);
    ASSERT_TRUE(postsReach(1));
    const auto post = mService.posts().front();
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(post.json, R"({"app":"rummi-test","data":[{"op":1}]})");
    // The signature is the MD5 of the signing key followed directly by the JSON. The JSON stands
    // in the body without percent-encoding, although the content type is that of a form, so the
    // signed text and the sent text are the same bytes.
    EXPECT_EQ(post.body, "data=" + post.json + "&sig=" +
                             testing::referenceMd5(std::string(FakeService::SIGNING_KEY) + post.json));
    EXPECT_TRUE(post.signatureOk);
    EXPECT_EQ(post.body.find(FakeService::SIGNING_KEY), std::string::npos);
}

TEST_F(BackendClientIntegrationTest, AWronglySignedStateFileRegistersAnew)
{
    struct Case
    {
        std::string_view salt;
        std::vector<int> firstOps;
    };
    // With the right salt the client knows its id and sends the saved game at once. With the other
    // salt it drops the whole state, id and queue, and so begins with a registration.
    for (const Case& each : {Case{SALT, {3}}, Case{"another salt", {1}}})
    {
        writeState(registered({game("Kessa 60")}), each.salt);
        // The service keeps the posts of both cases, so this count is the index of the first post
        // of the present one.
        const std::size_t before = mService.posts().size();
        {
            auto client = makeClient();
            start(*client);
            ASSERT_TRUE(postsReach(before + 1));
            mFrames.settle();
        }
        EXPECT_EQ(mService.posts()[before].ops(), each.firstOps) << each.salt;
    }
}

TEST_F(BackendClientIntegrationTest, ASavedStateIsReadBack)
{
    {
        auto client = makeClient();
        start(*client);
        ASSERT_TRUE(postsReach(1));
        mFrames.settle();
        // No frame runs between this report and the end of the scope, so the result can reach the
        // next client only through the file that deactivated() saves.
        client->reportGame("Kessa 60", false);
        client->deactivated();
    }
    auto client = makeClient();
    client->setPlainStateFile(false);
    start(*client);
    // Checked before any frame runs: the id comes from the file and not from a reply.
    EXPECT_EQ(client->playerId(), 17);
    EXPECT_EQ(client->playerName(), "#17");
    ASSERT_TRUE(postsReach(2));
    EXPECT_EQ(mService.posts()[1].ops(), std::vector<int>{3});
}

TEST_F(BackendClientIntegrationTest, SessionsContinueWithin20MinutesAndBeginAfter)
{
    writeState(registered());
    auto client = makeClient();
    start(*client);
    EXPECT_EQ(client->sessions(), 1);
    struct Step
    {
        std::int64_t awayMinutes;
        std::int64_t sessions;
    };
    // Exactly 20 minutes away still continues the session: only more than 20 begins one.
    for (const Step step : {Step{19, 1}, Step{20, 1}, Step{21, 2}, Step{19, 2}})
    {
        mClock.advance(MINUTE);
        client->deactivated();
        mClock.advance(step.awayMinutes * MINUTE);
        client->activated();
        EXPECT_EQ(client->sessions(), step.sessions) << step.awayMinutes;
    }
}

TEST_F(BackendClientIntegrationTest, ADeactivationAddsTheMinutesRounded)
{
    struct Case
    {
        std::int64_t seconds;
        std::int64_t minutes;
    };
    // Half a minute rounds up: 90 seconds are 1.5 minutes and count as 2, 89 seconds count as 1,
    // 30 seconds as 1 and 29 as 0.
    for (const Case each : {Case{90, 2}, Case{89, 1}, Case{29, 0}, Case{30, 1}})
    {
        writeState(registered());
        auto client = makeClient();
        start(*client);
        mClock.advance(each.seconds * 1000);
        client->deactivated();
        EXPECT_EQ(client->minutes(), each.minutes) << each.seconds;
        mClock.advance(DAY);
    }
}

TEST_F(BackendClientIntegrationTest, ADeactivationWithoutActivityInThisRunAddsNothing)
{
    // An unregistered start begins no activity.
    auto client = makeClient();
    start(*client);
    mClock.advance(5 * MINUTE);
    client->deactivated();
    EXPECT_EQ(client->minutes(), 0);
    // Nor does a second deactivation in a row.
    client->activated();
    mClock.advance(2 * MINUTE);
    client->deactivated();
    mClock.advance(2 * MINUTE);
    client->deactivated();
    // Only the span between activated() and the first deactivation after it counts. The 5 minutes
    // before it and the 2 minutes after it would otherwise make 9.
    EXPECT_EQ(client->minutes(), 2);
}

TEST_F(BackendClientIntegrationTest, DaysOfUseAreReportedWithTheDaysBetween)
{
    writeState(registered());
    // Run 1 on the first day; run 2 three UTC days later; run 3 the day after.
    for (const std::int64_t day : {0, 3, 4})
    {
        toWall(MORNING + day * DAY);
        auto client = makeClient();
        start(*client);
        mClock.advance(90'000);
        client->deactivated();
        mFrames.settle();
    }
    std::vector<json> reports;
    for (const auto& post : mService.posts())
    {
        for (const auto& request : post.data())
        {
            // A day is reported only by a run on a later day, so three runs give two reports: the
            // second run reports March 7 and the third reports March 10. The day of the last run
            // is still open.
            if (request.at("op") == 2)
            {
                reports.push_back(request);
            }
        }
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(
        reports[0],
        (json{{"op", 2}, {"date", "2026-03-07"}, {"ses", 1}, {"min", 2}, {"days", 1}, {"v", "0.1.0L"}}));
    // "days" is the distance to the previous day of use, here from March 7 to March 10. The first
    // day has none before it and says 1.
    EXPECT_EQ(
        reports[1],
        (json{{"op", 2}, {"date", "2026-03-10"}, {"ses", 1}, {"min", 2}, {"days", 3}, {"v", "0.1.0L"}}));
}

TEST_F(BackendClientIntegrationTest, RequestsQueuedDuringABatchOutliveItsReply)
{
    writeState(registered({game("a"), game("b"), game("c")}));
    // The reply is held back until release(), which keeps the batch of a, b and c under way while
    // d and e are queued.
    mService.setServiceReply(FakeService::Reply::HANG);
    auto client = makeClient();
    start(*client);
    ASSERT_TRUE(postsReach(1));
    client->reportGame("d", true);
    client->reportGame("e", false);
    mService.release();
    mFrames.settle();
    EXPECT_EQ(mService.posts()[0].ops(), (std::vector<int>{3, 3, 3}));
    // The reply removes just the three requests that were in its batch. Emptying the whole queue
    // would lose d and e, which were never sent.
    ASSERT_EQ(client->queue().size(), 2u);
    EXPECT_EQ(client->queue()[0].at("game"), "d");
    EXPECT_EQ(client->queue()[1].at("game"), "e");
}

TEST_F(BackendClientIntegrationTest, AfterANameChangeTheBatchBeginsWithTheName)
{
    writeState(registered({game("a")}));
    auto client = makeClient();
    start(*client);
    // Before the service address is known, so before the batch goes out.
    EXPECT_TRUE(client->setPlayerName("Bea"));
    // Setting the name it already has changes nothing and returns false.
    EXPECT_FALSE(client->setPlayerName("Bea"));
    ASSERT_TRUE(postsReach(1));
    const auto post = mService.posts()[0];
    EXPECT_EQ(post.ops(), (std::vector<int>{5, 3}));
    EXPECT_EQ(post.data()[0], (json{{"op", 5}, {"plid", 5}, {"name", "Bea"}}));
    mFrames.settle();

    // The name went out with its batch: the next one carries it no more.
    client->reportGame("b", true);
    // A game result alone waits in the queue; the leaderboard request is what makes the batch go
    // out here, and it takes the waiting result along.
    client->requestLeaderboard("b", [](const Leaderboard*) {});
    ASSERT_TRUE(postsReach(2));
    EXPECT_EQ(mService.posts()[1].ops(), (std::vector<int>{3, 7}));
}

TEST_F(BackendClientIntegrationTest, AGameResultSaysWonOrLostWithOneAndZero)
{
    writeState(registered());
    auto client = makeClient();
    start(*client);
    // Nothing is queued yet, so no post goes out while the client settles, and the three requests
    // below travel in one batch.
    mFrames.settle();
    client->reportGame("Quon Rummy 0", true);
    client->reportGame("Kessa 60", false);
    client->requestLeaderboard("Kessa 60", [](const Leaderboard*) {});
    ASSERT_TRUE(postsReach(1));
    const auto post = mService.posts().back();
    ASSERT_EQ(post.ops(), (std::vector<int>{3, 3, 7}));
    EXPECT_EQ(post.data()[0],
              (json{{"op", 3}, {"date", "2026-03-07"}, {"game", "Quon Rummy 0"}, {"won", 1}, {"lost", 0}}));
    EXPECT_EQ(post.data()[1],
              (json{{"op", 3}, {"date", "2026-03-07"}, {"game", "Kessa 60"}, {"won", 0}, {"lost", 1}}));
}

TEST_F(BackendClientIntegrationTest, AFailedBatchGivesItsLeaderboardCallbackNothing)
{
    for (const FakeService::Reply reply : {FakeService::Reply::NOT_FOUND, FakeService::Reply::BROKEN_JSON})
    {
        writeState(registered());
        mService.setServiceReply(reply);
        const std::size_t before = mService.posts().size();
        auto client = makeClient();
        start(*client);
        // Records each call with whether a board came, so the comparison below fails for no call,
        // for a second call and for a call with a board.
        std::vector<bool> calls;
        client->requestLeaderboard("Kessa 60", [&](const Leaderboard* aBoard) { calls.push_back(aBoard != nullptr); });
        ASSERT_TRUE(postsReach(before + 1));
        mFrames.settle();
        EXPECT_EQ(calls, std::vector<bool>{false}) << "called once, with no board";
    }
}

class BackendClientFailureTest : public BackendClientIntegrationTest,
                                 public ::testing::WithParamInterface<FakeService::Reply>
{
};

// A failed batch keeps its requests in the queue and stops sending for the rest of the run.
// Requests made later are queued and saved, and the callback of the waiting leaderboard request is
// not called. The next start sends everything in order: game a, game b, then the leaderboard
// request.
TEST_P(BackendClientFailureTest, AfterAFailedBatchNothingMoreGoesOutUntilTheNextStart)
{
    writeState(registered({game("a")}));
    {
        mService.setServiceReply(GetParam());
        auto client = makeClient();
        start(*client);
        ASSERT_TRUE(postsReach(1));
        mFrames.settle();
        bool boardCalled = false;
        client->reportGame("b", true);
        client->requestLeaderboard("Kessa 60",
                                   [&](const Leaderboard* aBoard) { boardCalled = aBoard == nullptr; });
        mFrames.settle();
        EXPECT_EQ(mService.posts().size(), 1u);
        EXPECT_FALSE(boardCalled);
        client->deactivated();
    }
    mService.setServiceReply(FakeService::Reply::NORMAL);
    auto client = makeClient();
    start(*client);
    ASSERT_TRUE(postsReach(2));
    EXPECT_EQ(mService.posts()[1].ops(), (std::vector<int>{3, 3, 7}));
}

INSTANTIATE_TEST_SUITE_P(Replies, BackendClientFailureTest,
                         ::testing::Values(FakeService::Reply::NOT_FOUND, FakeService::Reply::BROKEN_JSON),
                         [](const ::testing::TestParamInfo<FakeService::Reply>& aInfo) {
                             // The names become part of the test names, so they must be distinct
                             // and made of plain characters. Any reply other than NOT_FOUND is
                             // called "BrokenJson"; a third value needs a name of its own here.
                             return aInfo.param == FakeService::Reply::NOT_FOUND ? "NotFound" : "BrokenJson";
                         });

TEST_F(BackendClientIntegrationTest, AFailedLookupSendsNothingInThisRun)
{
    mService.setDirectoryReply(FakeService::Reply::NOT_FOUND);
    auto client = makeClient();
    start(*client);
    mFrames.settle();
    client->reportGame("a", true);
    client->requestLeaderboard("a", nullptr);
    mFrames.settle();
    // The failed lookup is not repeated when new requests come in. The leaderboard request has no
    // callback, which the client has to accept.
    EXPECT_EQ(mService.count("/directory"), 1);
    EXPECT_TRUE(mService.posts().empty());
}

TEST_F(BackendClientIntegrationTest, TheServiceAddressMustBeAWebAddress)
{
    // A wrong scheme, a page of markup and a blank answer all leave the service address empty.
    for (const char* answer : {"file:///etc/passwd", "<html>moved</html>", " "})
    {
        mService.setDirectoryBody(answer);
        auto client = makeClient();
        start(*client);
        mFrames.settle();
        EXPECT_EQ(client->serviceAddress(), "") << answer;
    }
    // Blanks and line ends around the address are cut off before it is checked and kept.
    mService.setDirectoryBody(" " + mService.serviceUrl() + "\r\n");
    auto client = makeClient();
    start(*client);
    ASSERT_TRUE(postsReach(1));
    EXPECT_EQ(client->serviceAddress(), mService.serviceUrl());
}

TEST_F(BackendClientIntegrationTest, OneRegistrationWaitsHoweverManyOfflineStartsPass)
{
    mService.setDirectoryReply(FakeService::Reply::NOT_FOUND);
    for (int run = 0; run < 3; ++run)
    {
        auto client = makeClient();
        start(*client);
        client->reportGame("g" + std::to_string(run), true);
        mFrames.settle();
        client->deactivated();
        const auto registrations = std::count_if(client->queue().begin(), client->queue().end(),
                                                 [](const json& aRequest) { return aRequest.at("op") == 1; });
        // Each run loads the queue of the one before, registration included, so a start must not
        // add another. The games do pile up: after three runs there are three, sent in one batch
        // once the registration has its reply.
        EXPECT_EQ(registrations, 1) << run;
    }
    mService.setDirectoryReply(FakeService::Reply::NORMAL);
    auto client = makeClient();
    const auto posts = startAndSend(*client, 2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].ops(), std::vector<int>{1});
    EXPECT_EQ(posts[1].ops(), (std::vector<int>{3, 3, 3}));
}

TEST_F(BackendClientIntegrationTest, RegistrationsLeftInTheQueueAreDroppedOnceTheIdIsKnown)
{
    // The state has no player id, so the client registers first, in a post of its own. The two old
    // registrations around the game must not follow it, as each would ask for a new player.
    writeState({{"queue", {{{"op", 1}}, game("a"), {{"op", 1}}}}});
    auto client = makeClient();
    const auto posts = startAndSend(*client, 2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].ops(), std::vector<int>{3});
    EXPECT_TRUE(client->queue().empty());
}

// Replies whose members have the wrong type count as if they lacked them.
TEST_F(BackendClientIntegrationTest, ReplyMembersOfTheWrongTypeCountAsAbsent)
{
    // An id must be a positive whole number that fits a signed 64-bit integer. The last reply
    // holds the largest unsigned 64-bit value, which would turn into -1 if it were simply
    // converted.
    for (const char* reply : {R"({"plid":"17"})", R"({"plid":0})", R"({"plid":-4})", R"({"plid":17.5})",
                              R"([17])", R"({"plid":18446744073709551615})"})
    {
        mService.setRawServiceReply(reply);
        auto client = makeClient();
        start(*client);
        const std::size_t before = mService.posts().size();
        ASSERT_TRUE(postsReach(before + 1));
        mFrames.settle();
        EXPECT_EQ(client->playerId(), 0) << reply;
        EXPECT_EQ(client->playerName(), "") << reply;
        // Removes whatever was saved, so the next reply also meets a client that has yet to
        // register. Removing a file that does not exist is no error.
        std::filesystem::remove(mRoot / BackendClient::STATE_FILE);
    }
}

TEST_F(BackendClientIntegrationTest, ALeaderboardReachesTheCallbackAndABadOneDoesNot)
{
    writeState(registered());
    mService.setLeaderboard({{"game", "Kessa 60"},
                             {"ts", 1000},
                             {"e",
                              {{{"plid", 5}, {"name", "Ann"}, {"score", 90}, {"date", "2026-03-01"}},
                               {{"plid", "x"}, {"name", "Bad"}, {"score", 1}, {"date", "2026-03-01"}},
                               {{"plid", 7}, {"name", "Cy"}, {"score", 80}, {"date", "2026-03-02"}}}}});
    auto client = makeClient();
    start(*client);
    // Tells three outcomes apart: empty means no call, a null JSON value means a call without a
    // board, and an object is the board.
    std::optional<json> board;
    client->requestLeaderboard("Kessa 60",
                               [&](const Leaderboard* aBoard) { board = aBoard ? aBoard->save() : json(); });
    ASSERT_TRUE(mFrames.until([&] { return board.has_value(); }));
    EXPECT_EQ(board->at("game"), "Kessa 60");
    EXPECT_EQ(board->at("ts"), 1000);
    // The middle entry has a text as its player id and is dropped alone, so Cy moves up to index
    // 1.
    ASSERT_EQ(board->at("e").size(), 2u);
    EXPECT_EQ(board->at("e")[1].at("name"), "Cy");
    EXPECT_EQ(mService.posts()[0].data()[0], (json{{"op", 7}, {"game", "Kessa 60"}, {"n", 20}}));

    mService.setRawServiceReply(R"({"lb":[1,2]})");
    bool called = false;
    client->requestLeaderboard("Kessa 60", [&](const Leaderboard*) { called = true; });
    ASSERT_TRUE(postsReach(2));
    mFrames.settle();
    // The reply itself is valid, only its board is malformed. Unlike after a failed batch, the
    // callback is then not called at all.
    EXPECT_FALSE(called);
}

class Config final : public BackendRecord
{
  public:
    void read(const json& aObject) override
    {
        BackendRecord::read(aObject);
        // contains() has to come first, because operator[] on a constant JSON object must not be
        // given a key that is absent. A missing or wrongly typed "v" leaves version as it was.
        if (aObject.contains("v") && aObject["v"].is_string())
        {
            version = aObject["v"];
        }
    }
    json write() const override
    {
        // Begins with what the base class writes, the id among it, and adds its own member; a
        // record written without that part would lack its id.
        json object = BackendRecord::write();
        object["v"] = version;
        return object;
    }
    std::string version;
};

TEST_F(BackendClientIntegrationTest, AFetchedRecordIsKeptAndGivenAgainAfterAFailedFetch)
{
    writeState(registered());
    mService.setRecord("cfg", {{"id", "cfg"}, {"v", "9.9.9"}, {"other", 1}});
    const auto make = [] { return std::make_unique<Config>(); };
    struct Got
    {
        std::optional<std::string> version;
        BackendClient::RecordSource source{};
        bool called = false;
    };
    const auto fetch = [&](BackendClient& aClient, const std::string& aId)
    {
        Got got;
        aClient.fetchRecord(make, aId,
                            [&](std::unique_ptr<BackendRecord> aRecord, BackendClient::RecordSource aSource)
                            {
                                got.called = true;
                                got.source = aSource;
                                if (aRecord)
                                {
                                    // The cast holds because the record comes from make, which
                                    // builds nothing but Config objects.
                                    got.version = static_cast<Config&>(*aRecord).version;
                                }
                            });
        EXPECT_TRUE(mFrames.until([&] { return got.called; }));
        return got;
    };
    {
        auto client = makeClient();
        start(*client);
        const Got got = fetch(*client, "cfg");
        EXPECT_EQ(got.version, "9.9.9");
        EXPECT_EQ(got.source, BackendClient::RecordSource::FETCHED);
        EXPECT_EQ(mService.posts().back().data(), (json{{{"op", 8}, {"id", "cfg"}}}));
    }
    mService.setServiceReply(FakeService::Reply::NOT_FOUND);
    auto client = makeClient();
    start(*client);
    // A new client with a failing service can only answer from a kept copy, and the first client
    // left one without a call of deactivated().
    const Got copy = fetch(*client, "cfg");
    EXPECT_EQ(copy.version, "9.9.9");
    EXPECT_EQ(copy.source, BackendClient::RecordSource::LAST_KNOWN);
    // No copy exists for this id, so the callback comes with a null record and version stays
    // empty.
    const Got none = fetch(*client, "unknown");
    EXPECT_FALSE(none.version);
}

TEST_F(BackendClientIntegrationTest, AStoredRecordIsSentAtOnce)
{
    writeState(registered());
    auto client = makeClient();
    start(*client);
    mFrames.settle();
    Config config;
    config.id = "mine";
    config.version = "1.2.3";
    client->storeRecord(config);
    // Unlike a game result, a stored record does not wait for another request to take it along.
    // "ent" is what write() returns.
    ASSERT_TRUE(postsReach(1));
    EXPECT_EQ(mService.posts()[0].data()[0], (json{{"op", 9}, {"ent", {{"id", "mine"}, {"v", "1.2.3"}}}}));
}

TEST_F(BackendClientIntegrationTest, AGoneClientIgnoresLateReplies)
{
    mService.setServiceReply(FakeService::Reply::HANG);
    {
        auto client = makeClient();
        start(*client);
        ASSERT_TRUE(postsReach(1));
    }
    // The reply to the registration arrives after the client is destroyed and must not touch it.
    // That no state file exists afterwards also shows that destroying a client does not save its
    // state; a caller has to use deactivated() for that.
    mService.release();
    mFrames.settle();
    EXPECT_FALSE(std::filesystem::exists(mRoot / BackendClient::STATE_FILE));
}

} // namespace

} // namespace vuzadureza::backend
