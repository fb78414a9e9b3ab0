// A language file pasted from the clipboard, on any bytes: the XML reader and the
// lookups, formatting and paragraph joins over what it read must never crash.
#include "vuzadureza/tavrin/rummi/XmlStrings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    using vuzadureza::tavrin::rummi::XmlStrings;
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    static const XmlStrings::Files files = XmlStrings::embeddedFiles();
    XmlStrings strings(files, {"fr"}, [&] { return text; });
    strings.pasteTranslation();
    for (const char* id : {"language", "translator", "move.openfirstpoints", "help", "a.b"})
    {
        (void)strings.format(id, "{0}", 50, 2.5);
        (void)strings.joinNumbered(id);
    }
    (void)XmlStrings::ids(text);
    return 0;
}
