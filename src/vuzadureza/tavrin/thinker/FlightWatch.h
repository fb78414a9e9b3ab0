#pragma once

namespace vuzadureza::tavrin::thinker {

// Whether card flights are moving on screen. While they are, thinking jobs do no
// search work and count no search time. The application answers with its
// cards-flying flag; headless runs use none().
class FlightWatch
{
public:
    virtual ~FlightWatch() = default;

    virtual bool cardsFlying() const = 0;

    // Nothing ever flies.
    static const FlightWatch& none();
};

} // namespace vuzadureza::tavrin::thinker
