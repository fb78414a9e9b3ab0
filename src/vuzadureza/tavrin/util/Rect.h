#pragma once

#include "vuzadureza/tavrin/util/Vec2.h"

namespace vuzadureza::tavrin::util {

// An immutable rectangle in screen units. Nothing normalises it: a negative width
// puts the right edge left of the left edge.
class Rect
{
public:
    constexpr Rect() = default;
    constexpr Rect(double aLeft, double aTop, double aWidth, double aHeight)
        : mLeft(aLeft), mTop(aTop), mWidth(aWidth), mHeight(aHeight)
    {
    }

    // A rectangle from the display platform's bounds of a display object: any
    // value with x, y, width and height members.
    template <typename PlatformRect>
    static constexpr Rect fromPlatformRect(const PlatformRect& aRect)
    {
        return Rect(aRect.x, aRect.y, aRect.width, aRect.height);
    }

    constexpr double left() const { return mLeft; }
    constexpr double top() const { return mTop; }
    constexpr double width() const { return mWidth; }
    constexpr double height() const { return mHeight; }
    constexpr double right() const { return mLeft + mWidth; }
    constexpr double bottom() const { return mTop + mHeight; }
    constexpr Vec2 leftTop() const { return Vec2(mLeft, mTop); }
    constexpr Vec2 getSize() const { return Vec2(mWidth, mHeight); }

    friend constexpr bool operator==(const Rect& aA, const Rect& aB)
    {
        return aA.mLeft == aB.mLeft && aA.mTop == aB.mTop && aA.mWidth == aB.mWidth && aA.mHeight == aB.mHeight;
    }

private:
    double mLeft = 0;
    double mTop = 0;
    double mWidth = 0;
    double mHeight = 0;
};

} // namespace vuzadureza::tavrin::util
