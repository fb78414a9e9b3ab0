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
};

} // namespace vuzadureza::tavrin::rummi
