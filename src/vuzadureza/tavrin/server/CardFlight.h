#pragma once

#include "vuzadureza/tavrin/server/CardRoute.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

namespace vuzadureza::tavrin::meld {
class Meld;
}

namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::server {

// The animation of one card transfer, as the moves order it: sources and one
// target named with the moves' verbs, a facing and a speed. When it runs, its
// pick-up takes the cards from the live position through the containers' tested
// operations and its put-down puts them into the live position, so the live game
// follows the moves card by card as the player watches. The scene's flight flies
// the cards across the table; the headless flight puts them down on the next
// update. Verbs return the flight, so that calls can be chained.
class CardFlight : public util::action::SequenceAction, public CardRoute<CardFlight>
{
public:
    static constexpr int FACE_DOWN = 0;
    static constexpr int FACE_UP = 1;

    explicit CardFlight(int aFacing);

    int facing() const { return mFacing; }
    double speedFactor() const { return mSpeedFactor; }
    bool hasFinalPause() const { return mFinalPause; }

    // Above 0; other values are ignored.
    CardFlight& setSpeedFactor(double aSpeedFactor);
    // The speed of a drawn or parked card.
    CardFlight& useDrawSpeed();
    // Skips the rest after landing.
    CardFlight& noFinalPause();

protected:
    // Puts the held cards down on the target. Should the target refuse them, they go back where
    // the sources took them from, with a log line, so that the game loses no card.
    void putDown(position::Position& aPosition, meld::Meld& aHeld) const;

private:
    int mFacing;
    double mSpeedFactor = 1.0;
    bool mFinalPause = true;
};

// Makes the card flights of the scene on screen, or headless ones.
class CardFlights
{
public:
    virtual ~CardFlights() = default;

    virtual std::shared_ptr<CardFlight> make(int aFacing) = 0;
};

} // namespace vuzadureza::tavrin::server
