#pragma once

// The local service the dialogs' requests go to in tests: cpp-httplib on
// 127.0.0.1 answering the rating test's GET and taking the error report's
// form post, and a frame pump that runs the headless stage and polls the game's
// web client once a frame until a condition holds.

#include "DialogStage.h"
#include "platform/http/Http.h"
#include "platform/http/LocalServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vuzadureza::tavrin::rummi::testing {

class DialogService
{
public:
    struct Post
    {
        std::string contentType;
        std::string body;
        std::vector<std::pair<std::string, std::string>> fields;
    };

    DialogService() : mLocal(std::make_unique<httplib::Server>())
    {
        mLocal.server().Get("/ping", [this](const httplib::Request&, httplib::Response& aResponse) {
            ++mPings;
            aResponse.status = mPingStatus;
            aResponse.set_content("pong", "text/plain");
        });
        mLocal.server().Post("/report", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
            Post post;
            post.contentType = aRequest.get_header_value("Content-Type");
            post.body = aRequest.body;
            for (const auto& [name, value] : aRequest.params)
            {
                post.fields.emplace_back(name, value);
            }
            {
                std::lock_guard lock(mMutex);
                mPosts.push_back(std::move(post));
            }
            aResponse.set_content("thanks", "text/plain");
        });
        mLocal.start();
    }

    std::string pingUrl() const { return mLocal.url("/ping"); }
    std::string reportUrl() const { return mLocal.url("/report"); }
    int pings() const { return mPings; }
    void setPingStatus(int aStatus) { mPingStatus = aStatus; }
    std::vector<Post> posts() const
    {
        std::lock_guard lock(mMutex);
        return mPosts;
    }

private:
    platform::LocalServer mLocal;
    std::atomic<int> mPings{0};
    std::atomic<int> mPingStatus{200};
    mutable std::mutex mMutex;
    std::vector<Post> mPosts;
};

// An address on 127.0.0.1 where nothing listens: a port the system gave out, let go again at once.
inline std::string refusedUrl()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    EXPECT_TRUE(bound);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/nothing";
}

// Frames with the web client polled, until the condition holds or the local server's limit of real time passes.
inline bool pumpUntil(DialogStage& aDialogs, platform::Http& aHttp, const std::function<bool()>& aDone)
{
    const auto deadline = std::chrono::steady_clock::now() + platform::LIMIT;
    while (std::chrono::steady_clock::now() < deadline)
    {
        aDialogs.frames();
        aHttp.poll();
        if (aDone())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Frames until no request is under way, then a few more.
inline void settle(DialogStage& aDialogs, platform::Http& aHttp)
{
    pumpUntil(aDialogs, aHttp, [&aHttp] { return aHttp.pending() == 0; });
    for (int i = 0; i < 5; ++i)
    {
        aDialogs.frames();
        aHttp.poll();
    }
}

} // namespace vuzadureza::tavrin::rummi::testing
