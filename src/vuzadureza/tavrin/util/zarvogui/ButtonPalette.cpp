/*
 * Holds the fill and text colour of each look in arrays indexed by Look, filled by the setters so
 * that reading is a plain lookup; only the outline is computed on request. Both setters end in
 * deriveSelected(), because the pressed fill depends on the idle fill as well as on the explicit
 * colour.
 */
#include "vuzadureza/tavrin/util/zarvogui/ButtonPalette.h"

#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Percentages for adjustBrightness(), negative ones darkening. A base channel of 221 gives 198 for
// hover, 148 for pressed and 226 for the idle outline.
constexpr double HOVER_DARKER = -10;
constexpr double SELECTED_DARKER = -33;
constexpr double OUTLINE_LIGHTER = 15;

} // namespace

ButtonPalette::ButtonPalette(std::uint32_t aBaseColor) : mBaseColor(aBaseColor)
{
    setBaseColor(aBaseColor);
}

void ButtonPalette::setBaseColor(std::uint32_t aColor)
{
    mBaseColor = aColor & 0xFFFFFF;
    mFills[IDLE] = mBaseColor;
    mFills[HOVER] = ColorUtil::adjustBrightness(mBaseColor, HOVER_DARKER);
    mTextColors[IDLE] = ColorUtil::contrastColor(mFills[IDLE]);
    mTextColors[HOVER] = ColorUtil::contrastColor(mFills[HOVER]);
    deriveSelected();
}

void ButtonPalette::setSelectedColor(int aColor)
{
    // Any negative value means NO_COLOR, not just -1.
    mSelectedColor = aColor < 0 ? NO_COLOR : (aColor & 0xFFFFFF);
    deriveSelected();
}

void ButtonPalette::deriveSelected()
{
    mFills[SELECTED] = mSelectedColor == NO_COLOR ? ColorUtil::adjustBrightness(mFills[IDLE], SELECTED_DARKER)
                                                  : static_cast<std::uint32_t>(mSelectedColor);
    mTextColors[SELECTED] = ColorUtil::contrastColor(mFills[SELECTED]);
}

std::uint32_t ButtonPalette::outline(Look aLook) const
{
    return ColorUtil::adjustBrightness(mFills[aLook], OUTLINE_LIGHTER);
}

} // namespace vuzadureza::tavrin::util::zarvogui
