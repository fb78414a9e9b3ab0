/*
 * Supplies only file names to BitmapCardset; this sheet is itself the fallback, so nothing follows
 * it.
 */
#include "vuzadureza/tavrin/cards/Cardset1.h"

namespace vuzadureza::tavrin::cards
{

Cardset1::Cardset1() : BitmapCardset("cardset1.png") {}

std::string Cardset1::previewName()
{
    return std::string(CARD_FOLDER) + "cardset1-preview.png";
}

} // namespace vuzadureza::tavrin::cards
