#pragma once

#include "vuzadureza/tavrin/cards/BitmapCardset.h"

#include <string>

namespace vuzadureza::tavrin::cards
{

// Built-in design 4 (Night): its sheet and its preview picture, drawn at build time.
class Cardset4 final : public BitmapCardset
{
  public:
    Cardset4();

    // The design's preview picture in the application folder.
    static std::string previewName();
};

} // namespace vuzadureza::tavrin::cards
