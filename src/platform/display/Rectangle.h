#pragma once

#include "platform/display/Point.h"

namespace platform
{

struct Matrix;

// An axis-aligned rectangle. A rectangle with no width or no height is empty;
// empty rectangles take no part in unions.
struct Rectangle
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // Half-open: the left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point aPoint) const;
    Rectangle united(const Rectangle& aOther) const;
    Rectangle intersected(const Rectangle& aOther) const;
    // The bounding box of the four corners after the transform.
    Rectangle transformed(const Matrix& aMatrix) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace platform
