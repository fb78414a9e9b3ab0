// The picture list from the content server and the catalogue's state file must
// never crash the catalogue, and no name that could leave its folder survives
// the reading; the state writes out and reads back the same.
#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using vuzadureza::tavrin::rummi::PictureCatalogue;

namespace
{

void checkNames(const std::vector<std::string>& aNames)
{
    for (const auto& name : aNames)
    {
        if (!PictureCatalogue::isValidName(name) || name.find('/') != std::string::npos ||
            name.rfind('.', 0) == 0)
        {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    static const bool quiet = (vuzadureza::tavrin::util::Log::setSink([](auto, auto) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
    {
        return 0;
    }
    // As the list reply.
    checkNames(PictureCatalogue::readNames(parsed, "list"));
    // As the state file.
    if (!parsed.is_object())
    {
        return 0;
    }
    PictureCatalogue first({});
    first.restoreState(parsed);
    checkNames(first.getNames());
    checkNames(first.held());
    const auto written = first.stateJson();
    PictureCatalogue second({});
    second.restoreState(nlohmann::json::parse(written.dump()));
    if (second.stateJson() != written)
    {
        std::abort();
    }
    return 0;
}
