/*
 * Shows one text through a text node it owns. Most setters only store into the format and
 * invalidate; measure() then hands the format to the field and records the single-line size, and
 * layout() turns wrapping back on and may ask the parent for more height. So measure() has to run
 * before layout() for a new font or size to show. Colour and background skip this cycle and take
 * effect at once.
 */
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

std::string Label::sFont;
std::string Label::sBoldFont;
std::uint32_t Label::sColor = 0x000000;

namespace
{

// Preferred sizes closer than this count as equal.
constexpr double SIZE_EPSILON = 0.001;

} // namespace

Label::Label(std::string aText) : Label(std::move(aText), Style{}) {}

Label::Label(std::string aText, const Style& aStyle) : mText(std::move(aText)), mSizeFactor(aStyle.sizeFactor)
{
    const bool bold = aStyle.weight == Weight::BOLD;
    mFormat.font = !aStyle.font.empty() ? aStyle.font : (bold ? sBoldFont : sFont);
    // NO_COLOR is tested before the mask, because -1 masked to 24 bits would be 0xFFFFFF, a real
    // colour.
    mFormat.color = aStyle.color == NO_COLOR ? sColor : static_cast<std::uint32_t>(aStyle.color) & 0xFFFFFF;
    mFormat.size = mSizeFactor * unit();
    mFormat.bold = bold;
    mFormat.italic = aStyle.italic;
    mFormat.underline = aStyle.underline;
    mFormat.align = aStyle.align;
    mField = platform::TextNode::create(mText, mFormat);
    mField->setMouseEnabled(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    setSuppressInvalidation(true);
    addChild(mField);
    setSuppressInvalidation(false);
}

void Label::setText(std::string aText)
{
    if (aText != mText)
    {
        mText = std::move(aText);
        mField->setText(mText);
        invalidate();
    }
}

void Label::setColor(std::uint32_t aColor)
{
    // Masked before comparing, so 0xFF112233 counts as the same colour as 0x112233.
    aColor &= 0xFFFFFF;
    if (aColor != mFormat.color)
    {
        mFormat.color = aColor;
        mField->setFormat(mFormat);
    }
}

void Label::setSizeFactor(double aFactor)
{
    if (aFactor != mSizeFactor)
    {
        mSizeFactor = aFactor;
        // The font size comes from unit() at this moment; measure() uses the stored size and does
        // not work it out again.
        mFormat.size = mSizeFactor * unit();
        invalidate();
    }
}

void Label::setFont(std::string aFont)
{
    if (aFont != mFormat.font)
    {
        mFormat.font = std::move(aFont);
        invalidate();
    }
}

void Label::setBold(bool aBold)
{
    if (aBold != mFormat.bold)
    {
        mFormat.bold = aBold;
        invalidate();
    }
}

void Label::setItalic(bool aItalic)
{
    if (aItalic != mFormat.italic)
    {
        mFormat.italic = aItalic;
        invalidate();
    }
}

void Label::setUnderline(bool aUnderline)
{
    if (aUnderline != mFormat.underline)
    {
        mFormat.underline = aUnderline;
        invalidate();
    }
}

void Label::setTextAlign(platform::TextAlign aAlign)
{
    if (aAlign != mFormat.align)
    {
        mFormat.align = aAlign;
        invalidate();
    }
}

void Label::setWordWrap(bool aWrap)
{
    if (aWrap != mWordWrap)
    {
        mWordWrap = aWrap;
        invalidate();
    }
}

void Label::setBackgroundColor(int aColor)
{
    if (aColor != mBackgroundColor)
    {
        mBackgroundColor = aColor;
        drawBackground();
    }
}

void Label::fit(std::vector<std::string> aStrings)
{
    mFitStrings = std::move(aStrings);
    invalidate();
}

void Label::measure()
{
    // A valid label keeps its preferred size, including a height raised by layout(); measuring
    // again would put back the single-line height.
    if (valid())
    {
        return;
    }
    mField->setFormat(mFormat);
    mField->setWordWrap(false);
    double width = 0;
    double height = 0;
    // Widths and heights are maximised separately: texts of 40x12 and 30x20 reserve 40x20.
    for (const std::string& text : mFitStrings)
    {
        mField->setText(text);
        width = std::max(width, mField->fieldWidth());
        height = std::max(height, mField->fieldHeight());
    }
    // The field still holds the last fit string here, so the real text has to go back in.
    mField->setText(mText);
    width = std::max(width, mField->fieldWidth());
    height = std::max(height, mField->fieldHeight());
    // With paddings of 4 and a field 50 wide this gives 59; layout() at 59 then sets the field to
    // 51, one more than the text measured.
    setPreferredSize(paddingLeft() + width + paddingRight() + 1, paddingTop() + height + paddingBottom());
}

void Label::layout(double aWidth, double aHeight)
{
    // Wrapping and width are set before the field height is read below, since that height depends
    // on both.
    mField->setWordWrap(mWordWrap);
    mField->setPosition(paddingLeft(), paddingTop());
    mField->setFieldWidth(aWidth - (paddingLeft() + paddingRight()));
    validate(aWidth, aHeight);
    drawBackground();
    const double needed = paddingTop() + mField->fieldHeight() + paddingBottom();
    if (needed > aHeight + SIZE_EPSILON)
    {
        const double width = paddingLeft() + mField->fieldWidth() + paddingRight() + 1;
        // Only a real change asks the parent again: a parent that keeps giving less height would otherwise
        // lay out again every frame.
        if (std::abs(width - preferredWidth()) > SIZE_EPSILON ||
            std::abs(needed - preferredHeight()) > SIZE_EPSILON)
        {
            setPreferredSize(width, needed);
            if (auto* parentWidget = dynamic_cast<Widget*>(parent()))
            {
                parentWidget->invalidate();
            }
        }
    }
}

void Label::autoSize()
{
    measure();
    layout(preferredWidth(), preferredHeight());
}

void Label::drawBackground()
{
    platform::Graphics& g = graphics();
    g.clear();
    // A negative colour means no background; the clear above has already removed an earlier one.
    if (mBackgroundColor >= 0)
    {
        g.beginFill(static_cast<std::uint32_t>(mBackgroundColor) & 0xFFFFFF);
        g.drawRect(0, 0, layoutWidth(), layoutHeight());
        g.endFill();
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
