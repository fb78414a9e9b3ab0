/*
 * Turns the sizes the parts report into rectangles for one scene size, by arithmetic alone:
 * nothing is kept between calls. The entry point first cleans the sizes, then hands them to the
 * row or the column arithmetic. Both walk along the strip or column with a running coordinate,
 * placing the opponents, then the button, and giving the stock what is left.
 */
#include "vuzadureza/tavrin/scene/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

double whole(double aSize)
{
    return std::max(0.0, std::ceil(aSize));
}

util::Rect rect(double aLeft, double aTop, double aWidth, double aHeight)
{
    // Only the size is held at zero here; callers clamp a left or top edge themselves where it
    // could turn negative.
    return {aLeft, aTop, std::max(0.0, aWidth), std::max(0.0, aHeight)};
}

SceneLayout::Sizes wholeSizes(const SceneLayout::Sizes& aSizes)
{
    SceneLayout::Sizes sizes = aSizes;
    // Both layouts rely on this range: it keeps the division by the count valid and the index
    // inside the array of three.
    sizes.opponents = std::clamp(aSizes.opponents, 1, 3);
    for (double* size : {&sizes.opponentPanelHeight, &sizes.opponentRowWidth, &sizes.opponentColumnWidth,
                         &sizes.buttonRowWidth, &sizes.buttonColumnHeight, &sizes.stockRowWidth,
                         &sizes.stockRowHeight, &sizes.stockColumnWidth})
    {
        *size = whole(*size);
    }
    return sizes;
}

} // namespace

double SceneLayout::gap(double aUnit)
{
    return std::ceil(0.1 * aUnit);
}

SceneLayout::Areas SceneLayout::layout(const Sizes& aSizes, util::Vec2 aGameSize, double aHandHeight)
{
    const Sizes sizes = wholeSizes(aSizes);
    const double width = std::max(0.0, aGameSize.x());
    const double height = std::max(0.0, aGameSize.y());
    const double handHeight = whole(aHandHeight);
    // Anything but 1 and 2 takes the row path, where only 3 means bottom, so a stray 7 behaves
    // like 0.
    if (sizes.layout == 1 || sizes.layout == 2)
    {
        return columnLayout(sizes, width, height, handHeight);
    }
    return rowLayout(sizes, width, height, handHeight);
}

SceneLayout::Areas SceneLayout::rowLayout(const Sizes& aSizes, double aWidth, double aHeight,
                                          double aHandHeight)
{
    Areas areas;
    const double g = gap(aSizes.unit);
    const int k = aSizes.opponents;
    const double strip = std::max(aSizes.opponentPanelHeight, aSizes.stockRowHeight);
    const double button = aSizes.buttonRowWidth;
    // Each panel gets an equal share of the width left by button, gap and stock, less its own
    // trailing gap. With width 800, button 40, gap 2, stock 158 and three wide panels, a share is
    // 600 / 3 = 200 and a panel 198; the stock then starts at 642 and keeps its 158.
    const double panel = std::max(
        0.0, std::min(aSizes.opponentRowWidth, (aWidth - (button + g + aSizes.stockRowWidth)) / k) - g);
    const bool bottom = aSizes.layout == 3;
    const double stripTop = bottom ? std::max(0.0, aHeight - strip) : 0;
    double x = 0;
    for (int i = 0; i < k; ++i)
    {
        areas.opponents[static_cast<std::size_t>(i)] = rect(x, stripTop, panel, strip);
        x += panel + g;
    }
    areas.button = rect(x, stripTop, button, strip);
    x += button + g;
    areas.stock = rect(x, stripTop, aWidth - x, strip);
    if (bottom)
    {
        // Two gaps are taken off, one on each side of the hand. For height 600, strip 100, hand
        // 120 and gap 2, the table ends at 376, the hand runs from 378 to 498 and the strip starts
        // at 500.
        areas.table = rect(0, 0, aWidth, aHeight - strip - 2 * g - aHandHeight);
        areas.hand = rect(0, std::max(0.0, aHeight - strip - g - aHandHeight), aWidth, aHandHeight);
    }
    else
    {
        areas.table = rect(0, strip + g, aWidth, aHeight - aHandHeight - g - (strip + g));
        areas.hand = rect(0, std::max(0.0, aHeight - aHandHeight), aWidth, aHandHeight);
    }
    return areas;
}

SceneLayout::Areas SceneLayout::columnLayout(const Sizes& aSizes, double aWidth, double aHeight,
                                             double aHandHeight)
{
    Areas areas;
    const double g = gap(aSizes.unit);
    const double column = std::max(aSizes.opponentColumnWidth, aSizes.stockColumnWidth);
    const double panel = aSizes.opponentPanelHeight - g;
    const double tableBottom = std::max(0.0, aHeight - (aHandHeight + g));
    const double tableWidth = aWidth - (column + g);
    const bool left = aSizes.layout == 1;
    const double columnX = left ? 0 : std::max(0.0, aWidth - column);
    const double tableX = left ? column + g : 0;
    double y = 0;
    for (int i = 0; i < aSizes.opponents; ++i)
    {
        areas.opponents[static_cast<std::size_t>(i)] = rect(columnX, y, column, panel);
        // A panel squeezed to nothing still moves the next part down by one gap, never up.
        y += std::max(0.0, panel) + g;
    }
    areas.button = rect(columnX, y, column, aSizes.buttonColumnHeight);
    y += aSizes.buttonColumnHeight + g;
    // The stock ends level with the table, so tall panels shrink it, down to zero height.
    areas.stock = rect(columnX, y, column, tableBottom - y);
    areas.table = rect(tableX, 0, tableWidth, tableBottom);
    areas.hand = rect(0, tableBottom + g, aWidth, aHandHeight);
    return areas;
}

} // namespace vuzadureza::tavrin::scene
