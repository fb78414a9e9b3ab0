#include "vuzadureza/backend/BackendClient.h"

#include "platform/http/Http.h"
#include "platform/system/Timers.h"
#include "vuzadureza/ServiceConfig.h"
#include "vuzadureza/backend/JsonFields.h"
#include "vuzadureza/tavrin/rummi/MD5.h"
#include "vuzadureza/tavrin/rummi/RawDeflate.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vuzadureza::backend
{

using tavrin::rummi::MD5;
using tavrin::rummi::RawDeflate;
using tavrin::util::Log;

namespace
{

constexpr std::string_view STATE = "state file";
constexpr std::string_view REPLY = "reply";
constexpr std::size_t DIGEST_LENGTH = 32;
constexpr std::int64_t MAX_COUNT = INT32_MAX;

// JSON text that never throws: bytes that are no UTF-8 (a name typed or pasted oddly) become U+FFFD.
std::string toText(const nlohmann::json& aValue)
{
    return aValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int64_t opOf(const nlohmann::json& aRequest)
{
    const auto found = aRequest.find("op");
    return found != aRequest.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::string_view trimmed(std::string_view aText)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = aText.find_first_not_of(blanks);
    if (first == std::string_view::npos)
    {
        return {};
    }
    return aText.substr(first, aText.find_last_not_of(blanks) - first + 1);
}

} // namespace

BackendClient::BackendClient(std::string aStateSalt, Connection aConnection)
    : mStateSalt(std::move(aStateSalt)), mConnection(std::move(aConnection))
{
}

BackendClient::~BackendClient() = default;

void BackendClient::connect(Connection aConnection)
{
    if (started())
    {
        Log::warning("Backend: the connection cannot change after start");
        return;
    }
    mConnection = std::move(aConnection);
}

void BackendClient::start(std::string aApplicationId, std::string aSigningKey, std::string aVersion)
{
    if (started())
    {
        return;
    }
    if (aApplicationId.empty())
    {
        Log::warning("Backend: no application id; the client stays off");
        return;
    }
    mApplicationId = std::move(aApplicationId);
    mSigningKey = std::move(aSigningKey);
    mVersion = std::move(aVersion);
    readStateFile();
    if (mPlayerId == 0)
    {
        // One registration waits in the queue at a time, however many starts pass offline.
        if (!queuedRegistration())
        {
            enqueue({{"op", REGISTER}}, true);
        }
        else
        {
            sendSoon();
        }
    }
    else
    {
        dropRegistrations();
        beginActivity();
        flush();
    }
}

void BackendClient::activated()
{
    if (started())
    {
        beginActivity();
    }
}

void BackendClient::deactivated()
{
    if (started())
    {
        endActivity();
    }
}

void BackendClient::reportGame(const std::string& aGame, bool aWon)
{
    enqueue({{"op", GAME},
             {"date", utcDate(now())},
             {"game", aGame},
             {"won", aWon ? 1 : 0},
             {"lost", aWon ? 0 : 1}},
            false);
}

void BackendClient::sendEvent(const std::string& aEvent)
{
    enqueue({{"op", EVENT}, {"date", utcDate(now())}, {"ev", aEvent}}, false);
}

void BackendClient::sendScore(const std::string& aGame, std::int64_t aScore)
{
    enqueue({{"op", SCORE},
             {"date", utcDate(now())},
             {"plid", mPlayerId},
             {"game", aGame},
             {"name", mPlayerName},
             {"score", aScore}},
            false);
}

bool BackendClient::setPlayerName(const std::string& aName)
{
    if (aName == mPlayerName)
    {
        return false;
    }
    mPlayerName = aName;
    mNameChanged = true;
    return true;
}

void BackendClient::requestLeaderboard(const std::string& aGame, LeaderboardDone aDone)
{
    mPendingLeaderboard = std::move(aDone);
    enqueue({{"op", LEADERBOARD}, {"game", aGame}, {"n", mLeaderboardSize}}, true);
}

void BackendClient::setUseAlternateServer(bool aAlternate)
{
    if (!started())
    {
        mUseAlternate = aAlternate;
    }
}

void BackendClient::storeRecord(const BackendRecord& aRecord)
{
    auto fields = aRecord.write();
    mRecords[aRecord.id] = fields;
    save();
    enqueue({{"op", STORE_RECORD}, {"ent", std::move(fields)}}, true);
}

void BackendClient::fetchRecord(MakeRecord aMake, const std::string& aId, RecordDone aDone)
{
    if (!started() || mConnection.http == nullptr)
    {
        giveLastKnown(aMake, aId, aDone);
        return;
    }
    postNow(
        {{"op", FETCH_RECORD}, {"id", aId}},
        [this, aMake, aId, aDone](const std::string& aBody)
        {
            const auto reply = readReply(aBody, now());
            if (!reply || !reply->record)
            {
                Log::warning("Backend: no record " + aId + " in the reply");
                giveLastKnown(aMake, aId, aDone);
                return;
            }
            auto record = aMake();
            record->read(*reply->record);
            mRecords[record->id] = record->write();
            save();
            aDone(std::move(record), RecordSource::FETCHED);
        },
        [this, aMake, aId, aDone](const std::string& aWhy)
        {
            Log::warning("Backend: the fetch of record " + aId + " failed: " + aWhy);
            giveLastKnown(aMake, aId, aDone);
        });
}

void BackendClient::giveLastKnown(const MakeRecord& aMake, const std::string& aId, const RecordDone& aDone)
{
    const auto found = mRecords.find(aId);
    if (found == mRecords.end())
    {
        aDone(nullptr, RecordSource::LAST_KNOWN);
        return;
    }
    auto record = aMake();
    record->read(found->second);
    aDone(std::move(record), RecordSource::LAST_KNOWN);
}

void BackendClient::beginActivity()
{
    const std::int64_t time = now();
    mActivation = time;
    if (time - mLastActivity > SESSION_GAP_MILLIS)
    {
        const std::int64_t days = time / DAY_MILLIS - mDayStart / DAY_MILLIS;
        if (days > 0)
        {
            if (mDayStart > 0)
            {
                enqueue({{"op", DAY},
                         {"date", utcDate(mDayStart)},
                         {"ses", mSessions},
                         {"min", mMinutes},
                         {"days", mDays},
                         {"v", mDayVersion}},
                        false);
            }
            mDays = mDayStart > 0 ? days : 1;
            mSessions = 1;
            mMinutes = 0;
            mDayVersion = mVersion;
            mDayStart = time;
        }
        else
        {
            ++mSessions;
        }
    }
    mLastActivity = time;
}

void BackendClient::endActivity()
{
    const std::int64_t time = now();
    mLastActivity = time;
    // Only an activity begun in this run counts; without one there is nothing to measure from.
    if (mActivation > 0)
    {
        const std::int64_t used = std::max<std::int64_t>(0, time - mActivation);
        mMinutes += (used + 30'000) / 60'000;
        mActivation = 0;
    }
    save();
}

bool BackendClient::queuedRegistration() const
{
    for (const auto& request : mQueue)
    {
        if (opOf(request) == REGISTER)
        {
            return true;
        }
    }
    return false;
}

void BackendClient::dropRegistrations()
{
    if (mPlayerId == 0)
    {
        return;
    }
    // Requests in flight stay where they are: the reply removes them by count.
    for (std::size_t i = mInFlight; i < mQueue.size();)
    {
        if (opOf(mQueue[i]) == REGISTER)
        {
            mQueue.erase(mQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
}

void BackendClient::trimQueue()
{
    while (mQueue.size() > MAX_QUEUE)
    {
        std::size_t oldest = mInFlight;
        while (oldest < mQueue.size() && opOf(mQueue[oldest]) == REGISTER)
        {
            ++oldest;
        }
        if (oldest >= mQueue.size())
        {
            Log::warning("Backend: the queue is full; the newest request is dropped");
            mQueue.pop_back();
            continue;
        }
        Log::warning("Backend: the queue is full; the oldest report (op " +
                     std::to_string(opOf(mQueue[oldest])) + ") is dropped");
        mQueue.erase(mQueue.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
}

void BackendClient::enqueue(nlohmann::json aRequest, bool aSendNow)
{
    mQueue.push_back(std::move(aRequest));
    trimQueue();
    if (aSendNow)
    {
        sendSoon();
    }
}

void BackendClient::sendSoon()
{
    if (started() && mConnection.timers != nullptr)
    {
        mConnection.timers->start(1,
                                  [this, alive = std::weak_ptr<bool>(mAlive)]
                                  {
                                      if (!alive.expired())
                                      {
                                          flush();
                                      }
                                  });
    }
}

void BackendClient::flush()
{
    if (!started() || mConnection.http == nullptr)
    {
        return;
    }
    if (mInFlight > 0)
    {
        mSendAgain = true;
        return;
    }
    mSendAgain = false;
    if (mQueue.empty())
    {
        return;
    }
    if (mServiceAddress.empty())
    {
        lookupService([this] { flush(); });
        return;
    }
    auto data = nlohmann::json::array();
    if (mPlayerId == 0)
    {
        data.push_back(mQueue.front());
        mInFlight = 1;
        mSendAgain = mQueue.size() > 1;
    }
    else
    {
        if (mNameChanged)
        {
            nlohmann::json name = {{"op", NAME}, {"plid", mPlayerId}, {"name", mPlayerName}};
            mQueue.insert(mQueue.begin(), std::move(name));
            mNameChanged = false;
        }
        mInFlight = mQueue.size();
        for (const auto& request : mQueue)
        {
            data.push_back(request);
        }
    }
    LeaderboardDone leaderboardDone = std::move(mPendingLeaderboard);
    mPendingLeaderboard = nullptr;
    post(
        data, [this, leaderboardDone](const std::string& aBody) { onBatchReply(aBody, leaderboardDone); },
        [this, leaderboardDone](const std::string& aWhy) { onBatchFailed(aWhy, leaderboardDone); });
}

void BackendClient::onBatchReply(const std::string& aBody, LeaderboardDone aDone)
{
    const auto reply = readReply(aBody, now());
    if (!reply)
    {
        onBatchFailed("the reply is no JSON", aDone);
        return;
    }
    if (reply->playerId > 0)
    {
        mPlayerId = reply->playerId;
        if (mPlayerName.empty())
        {
            mPlayerName = "#" + std::to_string(mPlayerId);
        }
    }
    if (reply->leaderboard)
    {
        onLeaderboard(*reply->leaderboard);
        if (aDone)
        {
            aDone(&*reply->leaderboard);
        }
    }
    if (mQueue.size() <= mInFlight)
    {
        mQueue.clear();
    }
    else
    {
        mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(mInFlight));
    }
    mInFlight = 0;
    dropRegistrations();
    save();
    if (mSendAgain)
    {
        flush();
    }
}

void BackendClient::onBatchFailed(const std::string& aWhy, const LeaderboardDone& aDone)
{
    // The in-flight count stays up: nothing more goes out in this run, and the queue waits for the next
    // start.
    Log::warning("Backend: the batch failed (" + aWhy + "); nothing more is sent in this run");
    if (aDone)
    {
        aDone(nullptr);
    }
}

void BackendClient::lookupService(Continuation aContinuation)
{
    mWaiting.push_back(std::move(aContinuation));
    if (mWaiting.size() > 1)
    {
        return;
    }
    const std::string& directory = mUseAlternate && !mConnection.alternateDirectory.empty()
                                       ? mConnection.alternateDirectory
                                       : mConnection.directory;
    const std::weak_ptr<bool> alive = mAlive;
    mConnection.http->get(
        directory,
        [this, alive](const platform::HttpReply& aReply)
        {
            if (alive.expired())
            {
                return;
            }
            // The waiting list stays full after a failure, so no second lookup starts in this run.
            const std::string_view address = trimmed(aReply.body);
            if (!ServiceConfig::isWebAddress(address))
            {
                Log::warning(
                    "Backend: the directory gave no http or https address; nothing is sent in this run");
                return;
            }
            mServiceAddress = address;
            while (!mWaiting.empty())
            {
                Continuation next = std::move(mWaiting.front());
                mWaiting.erase(mWaiting.begin());
                try
                {
                    next();
                }
                catch (const std::exception& aError)
                {
                    Log::error(std::string("Backend: a send after the lookup failed: ") + aError.what());
                }
            }
        },
        [alive](const platform::HttpError& aError)
        {
            if (!alive.expired())
            {
                Log::warning("Backend: the service lookup failed (" + aError.message +
                             "); nothing is sent in this run");
            }
        });
}

void BackendClient::post(const nlohmann::json& aRequests, std::function<void(const std::string&)> aDone,
                         std::function<void(const std::string&)> aFailed)
{
    const nlohmann::json envelope{{"app", mApplicationId}, {"data", aRequests}};
    const std::weak_ptr<bool> alive = mAlive;
    mConnection.http->post(
        mServiceAddress, postBody(mSigningKey, toText(envelope)), FORM_CONTENT_TYPE,
        [alive, aDone](const platform::HttpReply& aReply)
        {
            if (!alive.expired())
            {
                aDone(aReply.body);
            }
        },
        [alive, aFailed](const platform::HttpError& aError)
        {
            if (!alive.expired())
            {
                aFailed(aError.message);
            }
        });
}

void BackendClient::postNow(nlohmann::json aRequest, std::function<void(const std::string&)> aDone,
                            std::function<void(const std::string&)> aFailed)
{
    if (mServiceAddress.empty())
    {
        lookupService([this, aRequest, aDone, aFailed] { postNow(aRequest, aDone, aFailed); });
        return;
    }
    post(nlohmann::json::array({std::move(aRequest)}), std::move(aDone), std::move(aFailed));
}

std::optional<BackendClient::Reply> BackendClient::readReply(std::string_view aBody,
                                                             std::int64_t aReceivedMillis)
{
    const auto parsed = parseJson(aBody, "reply");
    if (!parsed)
    {
        return std::nullopt;
    }
    Reply reply;
    readInteger(*parsed, "plid", REPLY, reply.playerId, 1);
    if (const auto* board = objectMember(*parsed, "lb", REPLY))
    {
        reply.leaderboard.emplace(*board, aReceivedMillis);
    }
    if (const auto* record = objectMember(*parsed, "ent", REPLY); record != nullptr && !record->empty())
    {
        reply.record = *record;
    }
    return reply;
}

std::string BackendClient::postBody(std::string_view aSigningKey, std::string_view aJson)
{
    std::string signed_;
    signed_.reserve(aSigningKey.size() + aJson.size());
    signed_.append(aSigningKey).append(aJson);
    std::string body;
    body.reserve(BODY_PREFIX.size() + aJson.size() + BODY_SEPARATOR.size() + DIGEST_LENGTH);
    body.append(BODY_PREFIX).append(aJson).append(BODY_SEPARATOR).append(MD5::hash(signed_));
    return body;
}

void BackendClient::readStateFile()
{
    if (mConnection.storage.root().empty())
    {
        return;
    }
    const auto bytes = mConnection.storage.read(STATE_FILE);
    if (!bytes)
    {
        return;
    }
    const auto text = decodeState(mStateSalt, *bytes, mPlainStateFile);
    if (!text)
    {
        return;
    }
    const auto state = parseJson(*text, "the state file");
    if (state)
    {
        restoreState(*state);
    }
}

void BackendClient::restoreState(const nlohmann::json& aState)
{
    if (!aState.is_object())
    {
        Log::warning("Backend: the state file holds no JSON object; starting afresh");
        return;
    }
    readInteger(aState, "plid", STATE, mPlayerId, 0);
    readText(aState, "name", STATE, mPlayerName);
    if (const auto queue = aState.find("queue"); queue != aState.end())
    {
        if (!queue->is_array())
        {
            logBadMember("queue", STATE);
        }
        else
        {
            for (const auto& request : *queue)
            {
                const std::int64_t op = request.is_object() ? opOf(request) : 0;
                if (op < REGISTER || op > STORE_RECORD)
                {
                    logBadMember("queue", STATE);
                    continue;
                }
                mQueue.push_back(request);
            }
        }
    }
    readBool(aState, "nameChanged", STATE, mNameChanged);
    readInteger(aState, "dayStart", STATE, mDayStart, 0);
    readInteger(aState, "lastActivity", STATE, mLastActivity, 0);
    readInteger(aState, "sessions", STATE, mSessions, 0, MAX_COUNT);
    readInteger(aState, "minutes", STATE, mMinutes, 0, MAX_COUNT);
    readInteger(aState, "days", STATE, mDays, 0, MAX_COUNT);
    readText(aState, "dayVersion", STATE, mDayVersion);
    readInteger(aState, "lbSize", STATE, mLeaderboardSize, 1, MAX_COUNT);
    if (const auto* records = objectMember(aState, "records", STATE))
    {
        for (const auto& [id, record] : records->items())
        {
            if (!record.is_object())
            {
                logBadMember("records", STATE);
                continue;
            }
            mRecords[id] = record;
        }
    }
    if (const auto* extra = objectMember(aState, "extra", STATE))
    {
        restoreExtra(*extra);
    }
    trimQueue();
}

nlohmann::json BackendClient::stateJson() const
{
    auto queue = nlohmann::json::array();
    for (const auto& request : mQueue)
    {
        queue.push_back(request);
    }
    auto records = nlohmann::json::object();
    for (const auto& [id, record] : mRecords)
    {
        records[id] = record;
    }
    return {{"plid", mPlayerId},           {"name", mPlayerName},        {"queue", std::move(queue)},
            {"nameChanged", mNameChanged}, {"dayStart", mDayStart},      {"lastActivity", mLastActivity},
            {"sessions", mSessions},       {"minutes", mMinutes},        {"days", mDays},
            {"dayVersion", mDayVersion},   {"lbSize", mLeaderboardSize}, {"records", std::move(records)},
            {"extra", extraData()}};
}

void BackendClient::save()
{
    if (mConnection.storage.root().empty())
    {
        return;
    }
    const std::string bytes = encodeState(mStateSalt, toText(stateJson()), mPlainStateFile);
    if (!mConnection.storage.write(STATE_FILE, bytes))
    {
        Log::warning("Backend: the state file could not be written");
    }
}

std::string BackendClient::encodeState(std::string_view aSalt, std::string_view aJson, bool aPlain)
{
    if (aPlain)
    {
        return std::string(aJson);
    }
    std::string salted(aSalt);
    salted.append(aJson);
    std::string signedText = MD5::hash(salted);
    signedText.append(aJson);
    return RawDeflate::compress(signedText);
}

std::optional<std::string> BackendClient::decodeState(std::string_view aSalt, std::string_view aBytes,
                                                      bool aPlain)
{
    if (aPlain)
    {
        if (aBytes.size() > MAX_STATE_BYTES)
        {
            Log::warning("Backend: the state file is larger than 16 MiB; starting afresh");
            return std::nullopt;
        }
        return std::string(aBytes);
    }
    auto text = RawDeflate::inflate(aBytes, MAX_STATE_BYTES);
    if (!text)
    {
        Log::warning("Backend: the state file is damaged or larger than 16 MiB; starting afresh");
        return std::nullopt;
    }
    if (text->size() < DIGEST_LENGTH)
    {
        Log::warning("Backend: the state file is too short; starting afresh");
        return std::nullopt;
    }
    const std::string digest = text->substr(0, DIGEST_LENGTH);
    std::string json = text->substr(DIGEST_LENGTH);
    std::string salted(aSalt);
    salted.append(json);
    if (MD5::hash(salted) != digest)
    {
        Log::warning("Backend: the state file's signature does not match; starting afresh");
        return std::nullopt;
    }
    return json;
}

std::string BackendClient::utcDate(std::int64_t aWallMillis)
{
    using namespace std::chrono;
    const auto day = floor<std::chrono::days>(sys_time<milliseconds>(milliseconds(aWallMillis)));
    const year_month_day date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::int64_t BackendClient::now() const
{
    return tavrin::util::Clock::current().wallMillis();
}

} // namespace vuzadureza::backend
