// A saved position comes from the store file: reading it must never crash, and
// must either refuse the text with a ReadError or give a position that writes out
// and reads back the same.
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace vuzadureza::tavrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    if (aSize == 0)
    {
        return 0;
    }
    // The first byte picks the game type's joker and aces rules.
    auto type = std::make_shared<rummi::GameType>();
    if ((aData[0] & 1) != 0)
    {
        type->setJokers({std::string(rummi::GameType::JOKER_YES), std::string(rummi::GameType::REPLACE)});
    }
    if ((aData[0] & 2) != 0)
    {
        type->setAces(std::string(rummi::GameType::ACES_BOTH));
    }
    const std::string_view text(reinterpret_cast<const char*>(aData + 1), aSize - 1);

    util::Entity entity;
    try
    {
        entity = util::Entity(text);
    }
    catch (const util::Entity::ParseError&)
    {
        return 0;
    }
    context::Context context;
    context.setGameType(type);
    std::unique_ptr<position::Position> read;
    try
    {
        read = position::Position::deserialize(context, entity);
    }
    catch (const position::ReadError&)
    {
        return 0;
    }
    (void)position::Position::savedPoints(entity);

    const std::string written = read->serialize().serialize();
    const auto again = position::Position::deserialize(context, util::Entity(written));
    if (!again->sameAs(*read) || again->serialize().serialize() != written ||
        again->finalRoundSeat() != read->finalRoundSeat())
    {
        std::abort();
    }
    return 0;
}
