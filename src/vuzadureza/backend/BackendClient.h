#pragma once

#include "platform/files/Folder.h"
#include "vuzadureza/backend/BackendRecord.h"
#include "vuzadureza/backend/Leaderboard.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{
class Http;
class Timers;
} // namespace platform

namespace vuzadureza::backend
{

// Talks to the backend service: registers the installation as a player,
// counts the use of the game per day and reports each finished day, queues
// reports (game results, events, scores) and sends them in signed batches, and
// fetches and stores records such as the remote configuration. Its state lives
// in a signed, compressed JSON file in the storage folder, so that queued
// reports survive until they are delivered. It never blocks and never shows
// anything: every request is asynchronous, every failure is logged and ignored,
// and a failed send is not tried again in the same run.
class BackendClient
{
  public:
    // Where the client's requests and state go. Without an Http the client
    // never sends; without a storage folder it keeps no state file.
    struct Connection
    {
        platform::Http* http = nullptr;
        platform::Timers* timers = nullptr;
        platform::Folder storage;
        // Each answers a GET with the service address as plain text.
        std::string directory;
        std::string alternateDirectory;
    };

    // Where a fetched record came from: the service, or the client's last known copy after a failed fetch.
    enum class RecordSource
    {
        FETCHED,
        LAST_KNOWN
    };

    using MakeRecord = std::function<std::unique_ptr<BackendRecord>()>;
    using RecordDone = std::function<void(std::unique_ptr<BackendRecord>, RecordSource)>;
    using LeaderboardDone = std::function<void(const Leaderboard*)>;

    static constexpr std::string_view STATE_FILE = "backend.state";
    // Requests held at most; beyond, the oldest report (never a registration) is dropped.
    static constexpr std::size_t MAX_QUEUE = 1000;
    // The inflated state file is refused beyond this.
    static constexpr std::size_t MAX_STATE_BYTES = 16u << 20;
    // An activation later than this after the last activity begins a new session.
    static constexpr std::int64_t SESSION_GAP_MILLIS = 1'200'000;
    static constexpr std::int64_t DAY_MILLIS = 86'400'000;
    static constexpr std::int64_t DEFAULT_LEADERBOARD_SIZE = 20;
    // The post body: prefix, JSON text, separator, signature.
    static constexpr std::string_view BODY_PREFIX = "data=";
    static constexpr std::string_view BODY_SEPARATOR = "&sig=";
    static constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

    enum Op
    {
        REGISTER = 1,
        DAY = 2,
        GAME = 3,
        EVENT = 4,
        NAME = 5,
        SCORE = 6,
        LEADERBOARD = 7,
        FETCH_RECORD = 8,
        STORE_RECORD = 9
    };

    BackendClient(std::string aStateSalt, Connection aConnection);
    virtual ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Sets where requests and state go; only before start.
    void connect(Connection aConnection);

    // Reads the state file, then registers or begins an activity and sends the
    // queue. A second call does nothing.
    void start(std::string aApplicationId, std::string aSigningKey, std::string aVersion = {});
    bool started() const { return !mApplicationId.empty(); }

    // The game came to the foreground or left it (ignored before start).
    void activated();
    void deactivated();

    void reportGame(const std::string& aGame, bool aWon);
    void sendEvent(const std::string& aEvent);
    void sendScore(const std::string& aGame, std::int64_t aScore);
    // Posts the fetch at once, outside the queue. The callback gets the fetched
    // record, or after a failure the last known copy or none.
    void fetchRecord(MakeRecord aMake, const std::string& aId, RecordDone aDone);
    void storeRecord(const BackendRecord& aRecord);
    // True (and the name is sent with the next batch) when the name differs.
    bool setPlayerName(const std::string& aName);
    void requestLeaderboard(const std::string& aGame, LeaderboardDone aDone);

    std::int64_t playerId() const { return mPlayerId; }
    const std::string& playerName() const { return mPlayerName; }
    std::int64_t leaderboardSize() const { return mLeaderboardSize; }
    void setLeaderboardSize(std::int64_t aSize) { mLeaderboardSize = aSize; }
    // Uses the second directory address; only a set before start counts.
    bool useAlternateServer() const { return mUseAlternate; }
    void setUseAlternateServer(bool aAlternate);
    // Writes and reads the state file as plain JSON.
    bool plainStateFile() const { return mPlainStateFile; }
    void setPlainStateFile(bool aPlain) { mPlainStateFile = aPlain; }

    // What a test or the diagnostics may look at.
    const std::vector<nlohmann::json>& queue() const { return mQueue; }
    std::int64_t sessions() const { return mSessions; }
    std::int64_t minutes() const { return mMinutes; }
    std::int64_t days() const { return mDays; }
    std::int64_t dayStart() const { return mDayStart; }
    const std::string& serviceAddress() const { return mServiceAddress; }

    // What a reply of the service reports, each member type-checked (a member of the wrong type is logged and
    // counts as absent): the player id (above 0), a leaderboard, a record (a non-empty object).
    struct Reply
    {
        std::int64_t playerId = 0;
        std::optional<Leaderboard> leaderboard;
        std::optional<nlohmann::json> record;
    };
    // None (logged) when the text is no JSON.
    static std::optional<Reply> readReply(std::string_view aBody, std::int64_t aReceivedMillis);

    // The UTC date of a time as year-month-day ("2026-03-07").
    static std::string utcDate(std::int64_t aWallMillis);
    // The state file's bytes for a state text (digest and compression as the mode asks).
    static std::string encodeState(std::string_view aSalt, std::string_view aJson, bool aPlain);
    // The JSON text of a state file, or none (logged) when it is damaged or wrongly signed.
    static std::optional<std::string> decodeState(std::string_view aSalt, std::string_view aBytes,
                                                  bool aPlain);
    // The post body of a JSON text: prefix, the text as it is, separator, the signature.
    static std::string postBody(std::string_view aSigningKey, std::string_view aJson);

  protected:
    virtual void onLeaderboard(const Leaderboard&) {}
    virtual nlohmann::json extraData() const { return nlohmann::json::object(); }
    virtual void restoreExtra(const nlohmann::json&) {}

    // Reads the state's members; each of the wrong type counts as absent (logged).
    void restoreState(const nlohmann::json& aState);
    nlohmann::json stateJson() const;

  private:
    using Continuation = std::function<void()>;

    void readStateFile();
    void save();
    void beginActivity();
    void endActivity();
    void enqueue(nlohmann::json aRequest, bool aSendNow);
    // Sends the queue on a 1 ms timer, after the current event is handled.
    void sendSoon();
    void flush();
    void onBatchReply(const std::string& aBody, LeaderboardDone aDone);
    void onBatchFailed(const std::string& aWhy, const LeaderboardDone& aDone);
    void lookupService(Continuation aContinuation);
    void post(const nlohmann::json& aRequests, std::function<void(const std::string&)> aDone,
              std::function<void(const std::string&)> aFailed);
    void postNow(nlohmann::json aRequest, std::function<void(const std::string&)> aDone,
                 std::function<void(const std::string&)> aFailed);
    void giveLastKnown(const MakeRecord& aMake, const std::string& aId, const RecordDone& aDone);
    // Drops registrations left in the queue behind the sent batch once the player id is known.
    void dropRegistrations();
    void trimQueue();
    bool queuedRegistration() const;
    std::int64_t now() const;

    // Set at start.
    std::string mApplicationId;
    std::string mSigningKey;
    std::string mVersion;
    const std::string mStateSalt;
    Connection mConnection;

    // Persisted.
    std::int64_t mPlayerId = 0;
    std::string mPlayerName;
    std::vector<nlohmann::json> mQueue;
    bool mNameChanged = false;
    std::int64_t mDayStart = 0;
    std::int64_t mLastActivity = 0;
    std::int64_t mSessions = 0;
    std::int64_t mMinutes = 0;
    std::int64_t mDays = 0;
    std::string mDayVersion;
    std::int64_t mLeaderboardSize = DEFAULT_LEADERBOARD_SIZE;
    std::map<std::string, nlohmann::json> mRecords;

    // This run only.
    std::string mServiceAddress;
    bool mUseAlternate = false;
    bool mPlainStateFile = false;
    std::size_t mInFlight = 0;
    bool mSendAgain = false;
    std::int64_t mActivation = 0;
    LeaderboardDone mPendingLeaderboard;
    std::vector<Continuation> mWaiting;
    // Callbacks of requests and timers hold it weakly, so none runs after the client is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vuzadureza::backend
