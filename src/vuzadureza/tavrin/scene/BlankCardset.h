#pragma once

#include "vuzadureza/tavrin/cards/Cardset.h"

namespace vuzadureza::tavrin::scene
{

// Plain white cards of the usual proportions, for the moments before the player's design is
// loaded (or when none could be made): the scene can always lay out and draw.
class BlankCardset final : public cards::Cardset
{
  public:
    static constexpr double WIDTH = 60;
    static constexpr double HEIGHT = 84;

    void load() override {}
    util::Vec2 getSize() const override;
    util::Vec2 getNaturalSize() const override { return {WIDTH, HEIGHT}; }
    platform::Picture getCardBitmap(const cards::CardId* aCard) const override;
    platform::Picture getBackBitmap() const override;
};

} // namespace vuzadureza::tavrin::scene
