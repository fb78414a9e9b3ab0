#pragma once

#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/util/Vec2.h"

namespace vuzadureza::tavrin::cards
{

// The artwork of one card or tile design: the picture of every face, of the two jokers and
// of the back. The scene takes a fresh picture for each card it shows and lays out hands and
// table in units of the zoomed card size.
class Cardset
{
  public:
    // Card pictures are meant to be drawn smoothed when scaled to the zoomed card size.
    static constexpr platform::Smoothing SMOOTHING = platform::Smoothing::SMOOTH;

    Cardset() = default;
    Cardset(const Cardset&) = delete;
    Cardset& operator=(const Cardset&) = delete;
    virtual ~Cardset() = default;

    // Starts loading the design's pictures and returns at once.
    virtual void load() = 0;
    // The card size in pixels at the game view's current zoom.
    virtual util::Vec2 getSize() const = 0;
    // The card size in pixels without zoom.
    virtual util::Vec2 getNaturalSize() const = 0;
    // A new picture of a card's face, owned by the caller: changing it changes no other card.
    virtual platform::Picture getCardBitmap(const CardId* aCard) const = 0;
    // A new picture of the card back, owned by the caller.
    virtual platform::Picture getBackBitmap() const = 0;
};

} // namespace vuzadureza::tavrin::cards
