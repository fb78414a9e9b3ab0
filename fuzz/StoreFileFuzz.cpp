// The store file's reader on any bytes: inflating, the digest check and the
// entity parser must never crash, and a reading either holds a root or says why not.
#include "vuzadureza/tavrin/rummi/Storage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    using vuzadureza::tavrin::rummi::Storage;
    const std::string_view bytes(reinterpret_cast<const char*>(aData), aSize);
    const Storage::Reading reading = Storage::read(bytes, "/fuzz/rummi.store");
    if (reading.damage && !reading.root.attributes().empty())
    {
        std::abort();
    }
    if (!reading.damage)
    {
        // What was read writes and reads back.
        const std::string text = reading.root.serialize();
        const Storage::Reading again = Storage::read(Storage::sign(text, "/fuzz/rummi.store"), "/fuzz/rummi.store");
        if (again.damage)
        {
            std::abort();
        }
    }
    return 0;
}
