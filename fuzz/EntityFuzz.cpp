// Entity text from outside (the store file's text, saved games) must never crash
// or hang the reader, and whatever it reads must write out and read back as the
// same tree, the written text being stable from then on.
#include "vuzadureza/tavrin/util/Entity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using vuzadureza::tavrin::util::Entity;

namespace {

void readEveryAttribute(const Entity& aEntity)
{
    for (const Entity::Attribute& attribute : aEntity.attributes())
    {
        const std::string& key = attribute.first;
        (void)aEntity.getInt(key, 1);
        (void)aEntity.getNumber(key, 1);
        (void)aEntity.getBoolean(key);
        (void)aEntity.getText(key, "x");
        (void)aEntity.getArray(key);
        if (const Entity* nested = aEntity.getEntity(key))
        {
            readEveryAttribute(*nested);
        }
    }
    for (const Entity& child : aEntity.children())
    {
        readEveryAttribute(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    Entity first;
    try
    {
        first = Entity(text);
    }
    catch (const Entity::ParseError&)
    {
        return 0;
    }
    readEveryAttribute(first);

    const std::string written = first.serialize();
    const Entity second(written); // written text is always complete: no parse error
    if (!(second == first) || second.serialize() != written)
    {
        std::abort();
    }
    return 0;
}
