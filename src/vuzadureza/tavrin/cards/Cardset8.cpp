/*
 * Contributes two file names; sheet loading, fallback and card cutting come from BitmapCardset.
 */
#include "vuzadureza/tavrin/cards/Cardset8.h"

namespace vuzadureza::tavrin::cards
{

Cardset8::Cardset8() : BitmapCardset("cardset8.png") {}

std::string Cardset8::previewName()
{
    return std::string(CARD_FOLDER) + "cardset8-preview.png";
}

} // namespace vuzadureza::tavrin::cards
