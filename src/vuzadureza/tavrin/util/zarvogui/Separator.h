#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>

namespace vuzadureza::tavrin::util::zarvogui
{

// A horizontal rule of a given thickness and colour, used in forms. The line lies in the top thickness
// pixels and ends half a thickness short of either side (flat ends).
class Separator : public Widget
{
  public:
    explicit Separator(double aThickness = 1, std::uint32_t aColor = 0x000000, double aMinWidth = 0);

    std::uint32_t color() const { return mColor; }
    // Drawn at once while on the display.
    void setColor(std::uint32_t aColor);
    double thickness() const { return mThickness; }
    // A change invalidates.
    void setThickness(double aThickness);
    double minWidth() const { return mMinWidth; }
    // Invalidates only when the new minimum is wider than the separator is laid out.
    void setMinWidth(double aMinWidth);

    // Preferred size: (minWidth, thickness).
    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    void draw();

    double mThickness;
    std::uint32_t mColor;
    double mMinWidth;
};

} // namespace vuzadureza::tavrin::util::zarvogui
