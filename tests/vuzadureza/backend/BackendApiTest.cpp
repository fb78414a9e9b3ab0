/*
 * Takes the single BackendApi client from connect and init through a game result and one
 * activation to its state file, then searches the file and the log for the signing key. The client
 * is shared by the whole process, so the order of calls matters: deactivated() must come before
 * the file is read.
 */
#include "vuzadureza/backend/BackendApi.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vuzadureza::backend
{

namespace
{

using tavrin::util::Log;

TEST(BackendApiTest, TheOneClientSignsItsStateWithItsSaltAndNeverKeepsOrLogsTheKey)
{
    const auto root = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "backend-api";
    // A state file left by an earlier run would bring its own queued requests and spoil the count
    // below.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    tavrin::util::ManualClock clock(1000, 1'772'877'600'000);
    tavrin::util::ScopedClock scoped(clock);
    std::string logged;
    const auto previous =
        Log::setSink([&](Log::Level, std::string_view aLine) { logged += std::string(aLine) + "\n"; });

    EXPECT_EQ(&BackendApi::instance(), &BackendApi::instance());
    // No HTTP: the client queues and saves, and sends nothing.
    BackendApi::connect({nullptr, nullptr, platform::Folder(root), "https://dir.example.test/", {}});
    BackendApi::init("rummi-test", "the-secret-key", "0.1.0L");
    BackendApi::init("other", "other-key");
    BackendApi::reportGame("Kessa 60", false);
    // One registration and the game result: the second init adds no request.
    EXPECT_EQ(BackendApi::instance().queue().size(), 2u);
    BackendApi::instance().activated();
    clock.advance(60'000);
    BackendApi::instance().deactivated();
    // The sink writes to a local string by reference, so it is removed before the assertions that
    // can return early.
    Log::setSink(previous);

    const auto bytes = platform::Folder(root).read(BackendClient::STATE_FILE);
    ASSERT_TRUE(bytes);
    const auto text = BackendClient::decodeState(BackendApi::STATE_SALT, *bytes, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("the-secret-key"), std::string::npos);
    EXPECT_NE(text->find("Kessa 60"), std::string::npos);
    EXPECT_EQ(logged.find("the-secret-key"), std::string::npos) << logged;
    EXPECT_EQ(BackendApi::instance().minutes(), 1);
}

} // namespace

} // namespace vuzadureza::backend
