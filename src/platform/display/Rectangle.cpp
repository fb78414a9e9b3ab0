/*
 * Rectangles are held as an origin and a size, so the operations that build a new one work on
 * edges and turn these back into a size at the end.
 */
#include "platform/display/Rectangle.h"

#include "platform/display/Matrix.h"

#include <algorithm>

namespace platform
{

bool Rectangle::contains(Point aPoint) const
{
    return aPoint.x >= x && aPoint.x < x + width && aPoint.y >= y && aPoint.y < y + height;
}

Rectangle Rectangle::united(const Rectangle& aOther) const
{
    // An empty rectangle still has a position, so letting a default one into the arithmetic would
    // stretch the union to (0, 0).
    if (aOther.isEmpty())
    {
        return *this;
    }
    if (isEmpty())
    {
        return aOther;
    }
    const double l = std::min(x, aOther.x);
    const double t = std::min(y, aOther.y);
    const double r = std::max(right(), aOther.right());
    const double b = std::max(bottom(), aOther.bottom());
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::intersected(const Rectangle& aOther) const
{
    const double l = std::max(x, aOther.x);
    const double t = std::max(y, aOther.y);
    const double r = std::min(right(), aOther.right());
    const double b = std::min(bottom(), aOther.bottom());
    // Rectangles that only touch share nothing: 0..10 and 10..20 give l = r = 10.
    if (r <= l || b <= t)
    {
        return {};
    }
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::transformed(const Matrix& aMatrix) const
{
    // Rotation can make any corner the extreme one, so all four are mapped.
    const Point corners[4] = {aMatrix.transform({x, y}), aMatrix.transform({right(), y}),
                              aMatrix.transform({x, bottom()}), aMatrix.transform({right(), bottom()})};
    double l = corners[0].x;
    double t = corners[0].y;
    double r = l;
    double b = t;
    for (const Point& p : corners)
    {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

} // namespace platform
