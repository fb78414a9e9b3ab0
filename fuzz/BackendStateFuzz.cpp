// The backend client's state file from disk (signed and compressed, or plain)
// must never crash the client; what it reads keeps the queue within its cap
// and writes out as a state that reads back the same.
#include "vuzadureza/backend/BackendClient.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using vuzadureza::backend::BackendClient;

namespace
{

constexpr std::string_view SALT = "salt of the fuzzer";

class Probe final : public BackendClient
{
  public:
    Probe() : BackendClient(std::string(SALT), {}) {}
    using BackendClient::restoreState;
    using BackendClient::stateJson;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    static const bool quiet = (vuzadureza::tavrin::util::Log::setSink([](auto, auto) {}), true);
    (void)quiet;
    if (aSize == 0)
    {
        return 0;
    }
    // The first byte picks the form: the signed file, or its JSON text as a plain file.
    const bool plain = (aData[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(aData + 1), aSize - 1);
    const auto text = BackendClient::decodeState(SALT, bytes, plain);
    if (!text)
    {
        return 0;
    }
    if (!plain &&
        BackendClient::decodeState(SALT, BackendClient::encodeState(SALT, *text, false), false) != text)
    {
        std::abort();
    }
    const auto state = nlohmann::json::parse(*text, nullptr, false);
    if (state.is_discarded())
    {
        return 0;
    }
    Probe first;
    first.restoreState(state);
    if (first.queue().size() > BackendClient::MAX_QUEUE)
    {
        std::abort();
    }
    const auto written = first.stateJson();
    Probe second;
    second.restoreState(
        nlohmann::json::parse(written.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    if (second.stateJson() != written)
    {
        std::abort();
    }
    return 0;
}
