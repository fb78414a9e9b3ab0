#pragma once

#include "vuzadureza/tavrin/cards/BitmapCardset.h"

#include <string>

namespace vuzadureza::tavrin::cards
{

// Built-in design 3 (Vintage): its sheet and its preview picture, drawn at build time.
class Cardset3 final : public BitmapCardset
{
  public:
    Cardset3();

    // The design's preview picture in the application folder.
    static std::string previewName();
};

} // namespace vuzadureza::tavrin::cards
