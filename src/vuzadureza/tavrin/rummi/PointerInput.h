#pragma once

namespace vuzadureza::tavrin::rummi {

// The scene's pointer input as the application reaches it: ending any press
// or drag. The drag controller implements it.
class PointerInput
{
public:
    virtual ~PointerInput() = default;

    virtual void reset() = 0;
};

} // namespace vuzadureza::tavrin::rummi
