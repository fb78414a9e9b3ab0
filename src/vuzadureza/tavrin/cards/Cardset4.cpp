/*
 * Hands its sheet name to BitmapCardset, which loads it; the preview is only named here.
 */
#include "vuzadureza/tavrin/cards/Cardset4.h"

namespace vuzadureza::tavrin::cards
{

Cardset4::Cardset4() : BitmapCardset("cardset4.png") {}

std::string Cardset4::previewName()
{
    return std::string(CARD_FOLDER) + "cardset4-preview.png";
}

} // namespace vuzadureza::tavrin::cards
