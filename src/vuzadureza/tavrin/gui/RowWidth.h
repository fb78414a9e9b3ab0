#pragma once

namespace vuzadureza::tavrin::gui {

// The layout width a page's rows were drawn for. The rows are drawn for the width of the first
// layout; changed() answers whether a later layout's width asks for them to be drawn anew.
class RowWidth
{
public:
    bool changed(double aWidth)
    {
        const bool redraw = mWidth >= 0 && aWidth != mWidth;
        mWidth = aWidth;
        return redraw;
    }

private:
    double mWidth = -1;
};

} // namespace vuzadureza::tavrin::gui
