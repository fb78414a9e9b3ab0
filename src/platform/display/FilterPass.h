#pragma once

#include "platform/display/Filter.h"
#include "platform/picture/Picture.h"

namespace platform
{

// Room a filter needs around the drawing, in pixels.
struct FilterMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

FilterMargins filterMargins(const FilterList& aFilters);

// Runs one filter over a bitmap in place. The bitmap already holds the margins the filter
// needs around the drawing.
void applyFilter(Picture& aBitmap, const Filter& aFilter);

} // namespace platform
