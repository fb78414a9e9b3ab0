#pragma once

// The backend service and the content server of the tests: cpp-httplib on
// 127.0.0.1 at a port the system picks, and a frame pump that polls the game's
// HTTP client and timers once a frame under a manual clock.

#include "platform/http/Http.h"
#include "platform/http/LocalServer.h"
#include "platform/picture/PictureLoader.h"
#include "platform/system/Timers.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vuzadureza::testing
{

// An empty folder of the running test under the test output folder.
inline std::filesystem::path freshTestFolder(std::string_view aGroup)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
    {
        c = c == '/' ? '_' : c;
    }
    const auto folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / aGroup / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The MD5 digest in hexadecimal, computed apart from the game's own code.
inline std::string referenceMd5(const std::string& aText)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(aText.data(), aText.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i)
    {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// One post the service received.
struct SeenPost
{
    std::string contentType;
    std::string body;
    std::string json; // between the prefix and the separator
    bool signatureOk = false;
    nlohmann::json envelope;

    // The requests of the envelope's data.
    const nlohmann::json& data() const { return envelope.at("data"); }
    std::vector<int> ops() const
    {
        std::vector<int> ops;
        for (const auto& request : data())
        {
            ops.push_back(request.at("op").get<int>());
        }
        return ops;
    }
};

class FakeService
{
  public:
    enum class Reply
    {
        NORMAL,
        BROKEN_JSON,
        NOT_FOUND,
        HANG
    };

    static constexpr int FIRST_PLAYER_ID = 17;
    static constexpr const char* APP_ID = "rummi-test";
    static constexpr const char* SIGNING_KEY = "k3y-of-the-tests";

    FakeService() : mLocal(std::make_unique<httplib::Server>())
    {
        auto& server = mLocal.server();
        server.Get("/directory",
                   [this](const httplib::Request&, httplib::Response& aResponse)
                   {
                       record("/directory");
                       if (reply(mDirectoryReply, aResponse))
                       {
                           std::lock_guard lock(mMutex);
                           aResponse.set_content(mDirectoryBody.empty() ? mLocal.url("/service") + "\n"
                                                                        : mDirectoryBody,
                                                 "text/plain");
                       }
                   });
        server.Post("/service",
                    [this](const httplib::Request& aRequest, httplib::Response& aResponse)
                    {
                        record("/service");
                        const std::string answer = receive(aRequest);
                        if (reply(mServiceReply, aResponse))
                        {
                            aResponse.set_content(answer, "application/json");
                        }
                    });
        server.Get(R"(/content/(.*))",
                   [this](const httplib::Request& aRequest, httplib::Response& aResponse)
                   {
                       const std::string path = aRequest.matches[1];
                       record("/content/" + path);
                       if (!reply(mContentReply, aResponse))
                       {
                           return;
                       }
                       std::lock_guard lock(mMutex);
                       const auto found = mContent.find(path);
                       if (found == mContent.end())
                       {
                           aResponse.status = 404;
                           return;
                       }
                       aResponse.set_content(found->second, "application/octet-stream");
                   });
        mLocal.start();
    }

    std::string directoryUrl() const { return mLocal.url("/directory"); }
    std::string serviceUrl() const { return mLocal.url("/service"); }
    std::string contentUrl() const { return mLocal.url("/content/"); }

    void setServiceReply(Reply aReply) { mServiceReply = aReply; }
    void setDirectoryReply(Reply aReply) { mDirectoryReply = aReply; }
    void setContentReply(Reply aReply) { mContentReply = aReply; }
    // Lets a hanging handler answer.
    void release() { mLocal.release(); }

    void setRecord(const std::string& aId, nlohmann::json aRecord)
    {
        std::lock_guard lock(mMutex);
        mRecords[aId] = std::move(aRecord);
    }
    void setLeaderboard(nlohmann::json aBoard)
    {
        std::lock_guard lock(mMutex);
        mLeaderboard = std::move(aBoard);
    }
    // What the directory answers in place of the service's address.
    void setDirectoryBody(std::string aText)
    {
        std::lock_guard lock(mMutex);
        mDirectoryBody = std::move(aText);
    }
    // Replaces the whole reply to a post with this text.
    void setRawServiceReply(std::string aText)
    {
        std::lock_guard lock(mMutex);
        mRawReply = std::move(aText);
    }
    void setContent(const std::string& aPath, std::string aBytes)
    {
        std::lock_guard lock(mMutex);
        mContent[aPath] = std::move(aBytes);
    }

    std::vector<SeenPost> posts() const
    {
        std::lock_guard lock(mMutex);
        return mPosts;
    }
    std::vector<std::string> paths() const
    {
        std::lock_guard lock(mMutex);
        return mPaths;
    }
    int count(const std::string& aPath) const
    {
        std::lock_guard lock(mMutex);
        int n = 0;
        for (const auto& path : mPaths)
        {
            n += path == aPath ? 1 : 0;
        }
        return n;
    }

  private:
    void record(std::string aPath)
    {
        std::lock_guard lock(mMutex);
        mPaths.push_back(std::move(aPath));
    }

    // False when the reply is already made (an error status, or broken text).
    bool reply(Reply aReply, httplib::Response& aResponse)
    {
        switch (aReply)
        {
        case Reply::NORMAL:
            return true;
        case Reply::BROKEN_JSON:
            aResponse.set_content("{\"plid\": 17, \"lb\": [", "application/json");
            return false;
        case Reply::NOT_FOUND:
            aResponse.status = 404;
            return false;
        case Reply::HANG:
            mLocal.hold();
            return true;
        }
        return true;
    }

    // Checks the post byte for byte: prefix, the JSON text as it is, separator, the signature of key + JSON.
    std::string receive(const httplib::Request& aRequest)
    {
        SeenPost post;
        post.contentType = aRequest.get_header_value("Content-Type");
        post.body = aRequest.body;
        const std::string prefix = "data=";
        const std::string separator = "&sig=";
        const auto split = post.body.rfind(separator);
        if (post.body.rfind(prefix, 0) == 0 && split != std::string::npos)
        {
            post.json = post.body.substr(prefix.size(), split - prefix.size());
            const std::string signature = post.body.substr(split + separator.size());
            post.signatureOk = signature == referenceMd5(SIGNING_KEY + post.json);
            post.envelope = nlohmann::json::parse(post.json, nullptr, false);
        }
        std::lock_guard lock(mMutex);
        mPosts.push_back(post);
        nlohmann::json answer = nlohmann::json::object();
        if (!mRawReply.empty())
        {
            return mRawReply;
        }
        if (!post.signatureOk || post.envelope.is_discarded() || !post.envelope.contains("data"))
        {
            return answer.dump();
        }
        for (const auto& request : post.envelope["data"])
        {
            const int op = request.value("op", 0);
            if (op == 1)
            {
                answer["plid"] = mNextPlayerId++;
            }
            else if (op == 8 && mRecords.count(request.value("id", "")) != 0)
            {
                answer["ent"] = mRecords[request.value("id", "")];
            }
            else if (op == 7 && !mLeaderboard.is_null())
            {
                answer["lb"] = mLeaderboard;
            }
        }
        return answer.dump();
    }

    platform::LocalServer mLocal;
    mutable std::mutex mMutex;
    std::vector<SeenPost> mPosts;
    std::vector<std::string> mPaths;
    std::map<std::string, nlohmann::json> mRecords;
    std::map<std::string, std::string> mContent;
    nlohmann::json mLeaderboard;
    std::string mRawReply;
    std::string mDirectoryBody;
    int mNextPlayerId = FIRST_PLAYER_ID;
    std::atomic<Reply> mServiceReply{Reply::NORMAL};
    std::atomic<Reply> mDirectoryReply{Reply::NORMAL};
    std::atomic<Reply> mContentReply{Reply::NORMAL};
};

// Runs frames: the clock moves 16 ms, then the timers, the HTTP client and the
// picture loader are polled, as the frame loop does.
class Frames
{
  public:
    static constexpr std::int64_t FRAME_MILLIS = 16;

    Frames(tavrin::util::ManualClock& aClock, platform::Http& aHttp, platform::Timers& aTimers)
        : mClock(aClock), mHttp(aHttp), mTimers(aTimers)
    {
    }

    void frame()
    {
        mClock.advance(FRAME_MILLIS);
        mTimers.poll();
        mHttp.poll();
        platform::PictureLoader::deliverPending();
    }

    // Frames until the condition holds, for at most the local server's limit of real time.
    bool until(const std::function<bool()>& aDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + platform::LIMIT;
        while (std::chrono::steady_clock::now() < deadline)
        {
            frame();
            if (aDone())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Frames while requests are under way and timers wait, then a few more.
    void settle()
    {
        until([this] { return mHttp.pending() == 0 && mTimers.pending() == 0; });
        for (int i = 0; i < 5; ++i)
        {
            frame();
        }
    }

  private:
    tavrin::util::ManualClock& mClock;
    platform::Http& mHttp;
    platform::Timers& mTimers;
};

// The clock (from 2026-03-07 10:00 UTC), a fresh storage folder, the fake service
// and the polled HTTP client and timers of a test.
class ServiceTest : public ::testing::Test
{
  protected:
    static constexpr std::int64_t MORNING = 1'772'877'600'000;

    explicit ServiceTest(std::string_view aGroup) : mRoot(freshTestFolder(aGroup)) {}

    tavrin::util::ManualClock mClock{1000, MORNING - 1000};
    tavrin::util::ScopedClock mScopedClock{mClock};
    std::filesystem::path mRoot;
    FakeService mService;
    platform::Http mHttp;
    platform::Timers mTimers;
    Frames mFrames{mClock, mHttp, mTimers};
};

} // namespace vuzadureza::testing
