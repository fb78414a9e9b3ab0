/*
 * Supplies the sheet and preview names; BitmapCardset loads the sheet, falling back to
 * cardset1.png.
 */
#include "vuzadureza/tavrin/cards/Cardset2.h"

namespace vuzadureza::tavrin::cards
{

Cardset2::Cardset2() : BitmapCardset("cardset2.png") {}

std::string Cardset2::previewName()
{
    return std::string(CARD_FOLDER) + "cardset2-preview.png";
}

} // namespace vuzadureza::tavrin::cards
