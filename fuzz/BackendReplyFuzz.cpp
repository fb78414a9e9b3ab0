// Replies of the backend service must never crash the client: whatever they
// hold, the player id read is above 0, and a leaderboard or a configuration
// record read from them writes out and reads back the same.
#include "vuzadureza/backend/BackendClient.h"
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using vuzadureza::backend::BackendClient;
using vuzadureza::backend::Leaderboard;
using vuzadureza::tavrin::rummi::RemoteConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    static const bool quiet = (vuzadureza::tavrin::util::Log::setSink([](auto, auto) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    const auto reply = BackendClient::readReply(text, 1000);
    if (!reply)
    {
        return 0;
    }
    if (reply->playerId < 0)
    {
        std::abort();
    }
    if (reply->leaderboard)
    {
        const auto saved = reply->leaderboard->save();
        if (Leaderboard(saved, 0).save() != saved)
        {
            std::abort();
        }
    }
    if (reply->record)
    {
        RemoteConfig config;
        config.read(*reply->record);
        const auto written = config.write();
        RemoteConfig again;
        again.read(written);
        if (again.write() != written)
        {
            std::abort();
        }
        RemoteConfig cached;
        const auto section = config.toStorage();
        cached.fromStorage(&section);
        (void)cached.toStorage().serialize();
    }
    return 0;
}
