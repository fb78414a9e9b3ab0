/*
 * Reads one column's short text into numbers and flags, then works out where the cells of that
 * column go. The constructor takes the numbers through parseNumber() and scans the same text again
 * for flags. After that the order of calls matters: measure() collects the widest cell,
 * computeWidth() and setLeft() fix the column itself, and placement() reads what they stored.
 * place() applies that arithmetic to a node.
 */
#include "vuzadureza/tavrin/util/zarvogui/GridColumn.h"

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

bool isDigit(char aChar)
{
    return aChar >= '0' && aChar <= '9';
}

bool isSpace(char aChar)
{
    return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\v' || aChar == '\f' || aChar == '\r';
}

// The end of a run of digits starting at aAt.
std::size_t skipDigits(std::string_view aText, std::size_t aAt)
{
    while (aAt < aText.size() && isDigit(aText[aAt]))
    {
        ++aAt;
    }
    return aAt;
}

} // namespace

double GridColumn::parseNumber(std::string_view aText)
{
    std::size_t at = 0;
    while (at < aText.size() && isSpace(aText[at]))
    {
        ++at;
    }
    // The sign is taken off here because std::from_chars accepts no leading plus; it is put back
    // on the result.
    bool negative = false;
    if (at < aText.size() && (aText[at] == '+' || aText[at] == '-'))
    {
        negative = aText[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t end = skipDigits(aText, at);
    // A digit on either side of the point is enough: "5." and ".5" are numbers, while a lone "."
    // gives 0.
    bool digits = end > start;
    if (end < aText.size() && aText[end] == '.')
    {
        const std::size_t fractionEnd = skipDigits(aText, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
    {
        return 0;
    }
    // An exponent counts only with at least one digit.
    if (end < aText.size() && (aText[end] == 'e' || aText[end] == 'E'))
    {
        // end moves past the exponent only once a digit is found, so "2e3" reads as 2000 but "2e"
        // as 2.
        std::size_t exponent = end + 1;
        if (exponent < aText.size() && (aText[exponent] == '+' || aText[exponent] == '-'))
        {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(aText, exponent);
        if (exponentEnd > exponent)
        {
            end = exponentEnd;
        }
    }
    // The text is now a plain decimal, which the standard conversion reads exactly.
    double value = 0;
    const auto [stop, error] = std::from_chars(aText.data() + start, aText.data() + end, value);
    if (error != std::errc{} || stop != aText.data() + end || !std::isfinite(value))
    {
        return 0;
    }
    return negative ? -value : value;
}

GridColumn::GridColumn(std::string_view aSpec, double aUnit)
{
    const double number = parseNumber(aSpec);
    const std::size_t colon = aSpec.find(':');
    // With "30:25" the first parse has stopped at the colon, giving a minimum of 30, and the
    // second reads 25 percent. A colon at the very start does not count as this form.
    if (colon != std::string_view::npos && colon > 0)
    {
        mMinimumWidth = number;
        mPercentage = parseNumber(aSpec.substr(colon + 1));
    }
    else if (aSpec.find('%') != std::string_view::npos)
    {
        mPercentage = number;
    }
    else if (aSpec.find('u') != std::string_view::npos)
    {
        mMinimumWidth = number * aUnit;
    }
    else
    {
        mMinimumWidth = number;
    }

    for (const char c : aSpec)
    {
        switch (c)
        {
        case '+':
            mGrow = true;
            break;
        case '&':
            mFill = true;
            break;
        case '#':
            mGap = true;
            break;
        case '!':
            mOverhang = true;
            break;
        case '*':
            mSizeMode = SizeMode::NATURAL;
            break;
        case '=':
            mSizeMode = SizeMode::EQUAL;
            break;
        case 'C':
        case 'c':
            mHorizontalAlign = HorizontalAlign::CENTER;
            break;
        case 'R':
        case 'r':
            mHorizontalAlign = HorizontalAlign::RIGHT;
            break;
        case 'T':
        case 't':
            mVerticalAlign = VerticalAlign::TOP;
            break;
        case 'B':
        case 'b':
            mVerticalAlign = VerticalAlign::BOTTOM;
            break;
        case 'H':
        case 'h':
            mFullHeight = true;
            break;
        default:
            break;
        }
    }

    // Tested before fill clears the numbers, so the order shows in minWidth(): "&" also grows and
    // asks for its widest cell, while "30&" does not grow and asks for 0.
    if (mMinimumWidth == 0 && mPercentage == 0)
    {
        mGrow = true;
    }
    if (mFill)
    {
        mMinimumWidth = 0;
        mPercentage = 0;
    }
    // Comes after the flags are read, so it overrides T and B.
    if (mOverhang)
    {
        mVerticalAlign = VerticalAlign::TOP;
    }
}

void GridColumn::measure(double aWidth)
{
    // Keeps the maximum over all rows that share the column; only invalidate() lets it shrink
    // again.
    mMeasuredWidth = std::max(mMeasuredWidth, aWidth);
}

double GridColumn::minWidth() const
{
    // The percentage's share cannot count without a container width: "50%" with a widest cell of
    // 80 asks for 80.
    return mGrow || mPercentage > 0 ? std::max(mMinimumWidth, mMeasuredWidth) : mMinimumWidth;
}

double GridColumn::computeWidth(double aContainerWidth)
{
    if (mFill)
    {
        mWidth = aContainerWidth;
        return mWidth;
    }
    // "30:25" is 50 wide in a container of 200, but 30 in one of 100, where the share is only 25.
    mWidth = std::max(mMinimumWidth, mPercentage * aContainerWidth / 100);
    if (mGrow)
    {
        mWidth = std::max(mWidth, mMeasuredWidth);
    }
    return mWidth;
}

GridColumn::Placement GridColumn::placement(double aCellWidth, double aCellHeight, double aTop,
                                            double aRowHeight) const
{
    Placement result;
    // The width is settled first because the horizontal alignment uses it. With FILL no width is
    // left over, so the alignment has no effect; a natural cell 50 wide in a column 80 wide at 100
    // lands at 115 centred and at 130 on the right.
    switch (mSizeMode)
    {
    case SizeMode::FILL:
        result.width = mWidth;
        break;
    case SizeMode::NATURAL:
        result.width = aCellWidth;
        break;
    case SizeMode::EQUAL:
        result.width = mMeasuredWidth;
        break;
    }
    switch (mHorizontalAlign)
    {
    case HorizontalAlign::LEFT:
        result.x = mLeft;
        break;
    case HorizontalAlign::CENTER:
        result.x = mLeft + (mWidth - result.width) / 2;
        break;
    case HorizontalAlign::RIGHT:
        result.x = mLeft + (mWidth - result.width);
        break;
    }
    result.height = mFullHeight ? aRowHeight : aCellHeight;
    switch (mVerticalAlign)
    {
    case VerticalAlign::TOP:
        result.y = aTop;
        break;
    case VerticalAlign::CENTER:
        result.y = aTop + (aRowHeight - result.height) / 2;
        break;
    case VerticalAlign::BOTTOM:
        result.y = aTop + (aRowHeight - result.height);
        break;
    }
    return result;
}

void GridColumn::place(platform::Node& aChild, double aTop, double aRowHeight) const
{
    auto* widget = dynamic_cast<Widget*>(&aChild);
    if (widget != nullptr && !widget->valid())
    {
        widget->measure();
    }
    // A node that is no widget has no preferred size, so its displayed size stands in and is not
    // changed.
    const double width = widget != nullptr ? widget->preferredWidth() : aChild.width();
    const double height = widget != nullptr ? widget->preferredHeight() : aChild.height();
    const Placement where = placement(width, height, aTop, aRowHeight);
    if (widget != nullptr)
    {
        widget->layout(where.width, where.height);
    }
    aChild.setPosition(where.x, where.y);
}

} // namespace vuzadureza::tavrin::util::zarvogui
