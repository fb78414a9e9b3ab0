/*
 * Gives BitmapCardset the sheet to load and callers the path of the preview.
 */
#include "vuzadureza/tavrin/cards/Cardset6.h"

namespace vuzadureza::tavrin::cards
{

Cardset6::Cardset6() : BitmapCardset("cardset6.png") {}

std::string Cardset6::previewName()
{
    return std::string(CARD_FOLDER) + "cardset6-preview.png";
}

} // namespace vuzadureza::tavrin::cards
