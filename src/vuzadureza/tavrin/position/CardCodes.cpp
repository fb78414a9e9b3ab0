/*
 * Wraps the card parser so that its std::invalid_argument becomes a ReadError quoting the text and
 * the part of the position it came from. Other exceptions pass through unchanged.
 */
#include "vuzadureza/tavrin/position/CardCodes.h"

#include "vuzadureza/tavrin/position/ReadError.h"

#include <stdexcept>
#include <string>

namespace vuzadureza::tavrin::position {

using cards::CardId;

std::vector<const CardId*> CardCodes::decode(std::string_view aText, std::string_view aWhere)
{
    std::vector<const CardId*> cards;
    try
    {
        // Cards read before a bad code go with the local vector, so the caller gets the whole text
        // or nothing.
        CardId::deserializeAll(aText, cards);
    }
    catch (const std::invalid_argument&)
    {
        throw ReadError("bad card codes in the " + std::string(aWhere) + ": \"" + std::string(aText) + "\"");
    }
    return cards;
}

const CardId* CardCodes::decodeOne(std::string_view aCode, std::string_view aWhere)
{
    try
    {
        return CardId::deserialize(aCode);
    }
    catch (const std::invalid_argument&)
    {
        throw ReadError("bad card code in the " + std::string(aWhere) + ": \"" + std::string(aCode) + "\"");
    }
}

} // namespace vuzadureza::tavrin::position
