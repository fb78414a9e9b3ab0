#pragma once

namespace vuzadureza::tavrin::rummi {

class Updater;

// Something the frame hook updates once per frame, with the updater that holds
// the frame's elapsed time.
class Updatable
{
public:
    virtual ~Updatable() = default;

    virtual void update(Updater& aContext) = 0;
    // Whether the next update has work to do; the frame loop may rest while no updatable has.
    virtual bool busy() const { return true; }
};

} // namespace vuzadureza::tavrin::rummi
