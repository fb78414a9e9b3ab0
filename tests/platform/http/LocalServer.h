#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform
{

// No test waits longer than this for a request, so a hang fails instead of stalling the suite.
inline constexpr std::chrono::seconds LIMIT{10};

// A server of a test on 127.0.0.1 at a port the system picks, run in a thread of the test.
class LocalServer
{
  public:
    explicit LocalServer(std::unique_ptr<httplib::Server> aServer) : mServer(std::move(aServer)) {}

    ~LocalServer()
    {
        release();
        mServer->stop();
        if (mThread.joinable())
        {
            mThread.join();
        }
    }

    httplib::Server& server() { return *mServer; }

    // Binds and starts serving; connections wait in the queue until the thread accepts them.
    void start(const char* aScheme = "http")
    {
        mScheme = aScheme;
        mPort = mServer->bind_to_any_port("127.0.0.1");
        ASSERT_GT(mPort, 0);
        mThread = std::thread([this] { mServer->listen_after_bind(); });
        // stop() only ends a server that already listens: wait for it, or a test that never calls the
        // server could stop it too early and then wait forever for its thread.
        const auto deadline = std::chrono::steady_clock::now() + LIMIT;
        while (!mServer->is_running() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(mServer->is_running());
    }

    std::string url(const std::string& aPath) const
    {
        return mScheme + "://127.0.0.1:" + std::to_string(mPort) + aPath;
    }

    // Holds a handler until release() or until the limit passes.
    void hold()
    {
        std::unique_lock lock(mMutex);
        mReleased.wait_for(lock, LIMIT, [this] { return mIsReleased; });
    }

    void release()
    {
        {
            std::lock_guard lock(mMutex);
            mIsReleased = true;
        }
        mReleased.notify_all();
    }

  private:
    std::unique_ptr<httplib::Server> mServer;
    std::thread mThread;
    std::string mScheme;
    int mPort = 0;
    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mIsReleased = false;
};

} // namespace platform
