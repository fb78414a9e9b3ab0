#pragma once

namespace vuzadureza::tavrin::rummi {

// The one table of constants that pace the game's animation; card flights and the moves of the turn engine
// read them by name, and nothing else paces the game. Header-only, so the model uses it without linking the
// application. Times are seconds of frame time, speeds card heights per second, speed factors multipliers.
//
// A flight's speed in pixels per second is its speed factor × CARD_SPEED × the zoomed card height ×
// 2.5^(animation speed / 10); its rests are PICKUP_PAUSE and DROP_PAUSE divided by the speed factor.
struct Timing
{
    Timing() = delete;

    // Card heights per second at speed factor 1 and animation speed 0.
    static constexpr double CARD_SPEED = 9.0;
    // Rest after a card flight has picked its cards up.
    static constexpr double PICKUP_PAUSE = 0.4;
    // Rest after a card flight has put its cards down (unless it ends without a final pause); also the
    // pause between the steps taken back when a turn is revoked.
    static constexpr double DROP_PAUSE = 0.6;
    // Pause before each card flight of a deal and of a spare-slot refill: 0 lasts one frame, so one card
    // leaves per frame.
    static constexpr double DEAL_INTERVAL = 0.0;
    // Speed factor of a flight that draws a card from the stock or parks a card in a spare slot.
    static constexpr double DRAW_SPEED = 2.0;
    // Speed factor of the flights of a deal and of a spare-slot refill.
    static constexpr double DEAL_SPEED = 1000.0;
    // Pause queued in the scene's action queue right after the turn has passed to a computer seat.
    static constexpr double COMPUTER_TURN_PAUSE = 0.6;
};

} // namespace vuzadureza::tavrin::rummi
