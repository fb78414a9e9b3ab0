// services.conf is the player's own file: parsing must never crash, and every
// address it keeps must be an http or https address.
#include "vuzadureza/ServiceConfig.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using vuzadureza::ServiceConfig;
using vuzadureza::tavrin::util::Log;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    static const bool sQuiet = []
    {
        Log::setSink([](Log::Level, std::string_view) {});
        return true;
    }();
    (void)sQuiet;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    const ServiceConfig config = ServiceConfig::parse(text);
    for (const std::string* address : {&config.directory(), &config.alternateDirectory(), &config.contentUrl(),
                                       &config.errorReportUrl(), &config.rateUrl(), &config.rateTestUrl(),
                                       &config.downloadUrl()})
    {
        if (!address->empty() && !ServiceConfig::isWebAddress(*address))
        {
            std::abort();
        }
    }
    return 0;
}
