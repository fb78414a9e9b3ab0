#pragma once

#include <cstdint>

namespace vuzadureza::tavrin::util::zarvogui
{

// Anything with a read-write text colour. Buttons and list rows recolour their label through it, so that the
// text always contrasts with the fill behind it.
class Colorable
{
  public:
    virtual ~Colorable() = default;
    virtual std::uint32_t color() const = 0;
    virtual void setColor(std::uint32_t aColor) = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
