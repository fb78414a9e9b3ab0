#pragma once

namespace vuzadureza::tavrin::scene
{

// What a hint can make glow: a level of 0 or more shows the glow at that strength, below 0 removes it.
class Highlightable
{
  public:
    virtual ~Highlightable() = default;
    virtual double glow() const = 0;
    virtual void setGlow(double aGlow) = 0;
};

} // namespace vuzadureza::tavrin::scene
