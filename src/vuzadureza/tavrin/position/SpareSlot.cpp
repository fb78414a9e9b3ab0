#include "vuzadureza/tavrin/position/SpareSlot.h"

#include "vuzadureza/tavrin/position/CardCodes.h"

namespace vuzadureza::tavrin::position {

std::string SpareSlot::serialize() const
{
    return mCard == nullptr ? std::string() : mCard->serialize();
}

void SpareSlot::deserialize(std::string_view aText)
{
    if (!aText.empty())
    {
        mCard = CardCodes::decodeOne(aText, "spare slot");
    }
}

} // namespace vuzadureza::tavrin::position
