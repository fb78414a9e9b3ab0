/*
 * Provides do-nothing versions of two interfaces, so callers can hold a valid reference instead of
 * testing for null.
 */
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"

namespace vuzadureza::tavrin::thinker {

namespace {

class NoFlights final : public FlightWatch
{
public:
    bool cardsFlying() const override { return false; }
};

class NoHintScreen final : public HintScreen
{
public:
    void startHint(cards::CardSpan) override {}
    void stopHint() override {}
    void setInputBlocked(bool) override {}
    void setThinking(bool) override {}
};

} // namespace

const FlightWatch& FlightWatch::none()
{
    // Created on the first call and shared by later ones; the caller never owns it.
    static const NoFlights sNone;
    return sNone;
}

HintScreen& HintScreen::none()
{
    static NoHintScreen sNone;
    return sNone;
}

} // namespace vuzadureza::tavrin::thinker
