#pragma once

#include "vuzadureza/tavrin/cards/BitmapCardset.h"

#include <string>

namespace vuzadureza::tavrin::cards
{

// Built-in design 2 (Four colours): its sheet and its preview picture, drawn at build time.
class Cardset2 final : public BitmapCardset
{
  public:
    Cardset2();

    // The design's preview picture in the application folder.
    static std::string previewName();
};

} // namespace vuzadureza::tavrin::cards
