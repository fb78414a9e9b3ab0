#pragma once

#include "vuzadureza/tavrin/util/InstalledPort.h"

namespace vuzadureza::tavrin::cards
{

// What a card design needs of the application: the game view's zoom, a rebuild of the card
// pictures the live scene shows, and the start-up gate that waits for the card picture.
// The application installs it at start-up and tests install a fake. While none is
// installed the zoom is 1 and nobody is told anything.
class CardsetHost : public util::InstalledPort<CardsetHost>
{
  public:
    // The start-up part a card design reports when its picture is ready.
    static constexpr int READY_CARDS = 4;

    virtual ~CardsetHost() = default;

    // The zoom factor of card pictures.
    virtual double zoom() const = 0;
    // The live scene rebuilds the picture of every card it shows from the current design.
    virtual void reskin() = 0;
    // ORs a start-up part into the start-up gate.
    virtual void markReady(int aPart) = 0;
};

} // namespace vuzadureza::tavrin::cards
