/*
 * Sets the sheet and preview file names; a refused sheet falls back to cardset1.png.
 */
#include "vuzadureza/tavrin/cards/Cardset7.h"

namespace vuzadureza::tavrin::cards
{

Cardset7::Cardset7() : BitmapCardset("cardset7.png") {}

std::string Cardset7::previewName()
{
    return std::string(CARD_FOLDER) + "cardset7-preview.png";
}

} // namespace vuzadureza::tavrin::cards
