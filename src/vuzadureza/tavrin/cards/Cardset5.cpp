/*
 * Differs from its sibling designs only in file names; BitmapCardset does the work.
 */
#include "vuzadureza/tavrin/cards/Cardset5.h"

namespace vuzadureza::tavrin::cards
{

Cardset5::Cardset5() : BitmapCardset("cardset5.png") {}

std::string Cardset5::previewName()
{
    return std::string(CARD_FOLDER) + "cardset5-preview.png";
}

} // namespace vuzadureza::tavrin::cards
