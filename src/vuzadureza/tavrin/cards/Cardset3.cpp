/*
 * Only names this design's two picture files; loading and cutting are inherited from
 * BitmapCardset.
 */
#include "vuzadureza/tavrin/cards/Cardset3.h"

namespace vuzadureza::tavrin::cards
{

Cardset3::Cardset3() : BitmapCardset("cardset3.png") {}

std::string Cardset3::previewName()
{
    return std::string(CARD_FOLDER) + "cardset3-preview.png";
}

} // namespace vuzadureza::tavrin::cards
