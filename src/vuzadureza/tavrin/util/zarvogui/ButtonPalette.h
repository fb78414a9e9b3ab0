#pragma once

#include <array>
#include <cstdint>

namespace vuzadureza::tavrin::util::zarvogui
{

// The colours of a push button, all derived from one base colour by brightness: a fill for each of the idle,
// hover and pressed looks, a text colour that reads on each fill, and an outline a little lighter than the
// fill. An explicit pressed fill, when set, survives later changes of the base colour.
class ButtonPalette
{
  public:
    // The looks that have colours of their own (a disabled button draws the idle look, filtered).
    enum Look
    {
        IDLE = 0,
        HOVER = 1,
        SELECTED = 2
    };

    static constexpr int NO_COLOR = -1;

    explicit ButtonPalette(std::uint32_t aBaseColor = 0xDDDDDD);

    std::uint32_t baseColor() const { return mBaseColor; }
    // Derives every colour again (the pressed fill only while no explicit one is set).
    void setBaseColor(std::uint32_t aColor);
    // NO_COLOR returns the pressed fill to the one derived from the idle fill.
    int selectedColor() const { return mSelectedColor; }
    void setSelectedColor(int aColor);

    std::uint32_t fill(Look aLook) const { return mFills[aLook]; }
    std::uint32_t textColor(Look aLook) const { return mTextColors[aLook]; }
    // 15 % towards white from the fill.
    std::uint32_t outline(Look aLook) const;

  private:
    void deriveSelected();

    std::uint32_t mBaseColor;
    int mSelectedColor = NO_COLOR;
    std::array<std::uint32_t, 3> mFills{};
    std::array<std::uint32_t, 3> mTextColors{};
};

} // namespace vuzadureza::tavrin::util::zarvogui
