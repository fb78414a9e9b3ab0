#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::position {

// Reading the card codes of a saved position, where a bad code is bad outside
// input: the failure becomes a ReadError that names the part of the position.
class CardCodes
{
public:
    CardCodes() = delete;

    // The cards of a code text in text order; throws ReadError naming aWhere.
    static std::vector<const cards::CardId*> decode(std::string_view aText, std::string_view aWhere);
    // The one card of a two-digit code; throws ReadError naming aWhere.
    static const cards::CardId* decodeOne(std::string_view aCode, std::string_view aWhere);
};

} // namespace vuzadureza::tavrin::position
