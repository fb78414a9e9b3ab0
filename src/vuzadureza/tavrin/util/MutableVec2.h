#pragma once

#include "vuzadureza/tavrin/util/Vec2.h"

namespace vuzadureza::tavrin::util {

// A scratch vector for chained arithmetic, so that a point on a curve is worked
// out without a new value at every step. Every operation but toVec2 changes the
// vector and returns it.
class MutableVec2
{
public:
    double x = 0;
    double y = 0;

    constexpr MutableVec2& setVec(const Vec2& aV)
    {
        x = aV.x();
        y = aV.y();
        return *this;
    }
    constexpr MutableVec2& subVec(const Vec2& aV)
    {
        x -= aV.x();
        y -= aV.y();
        return *this;
    }
    constexpr MutableVec2& scale(double aK)
    {
        x *= aK;
        y *= aK;
        return *this;
    }
    constexpr MutableVec2& addScaled(double aK, const Vec2& aV)
    {
        x += aK * aV.x();
        y += aK * aV.y();
        return *this;
    }
    constexpr Vec2 toVec2() const { return Vec2(x, y); }
};

} // namespace vuzadureza::tavrin::util
