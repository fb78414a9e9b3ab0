#pragma once

#include <cmath>

namespace vuzadureza::tavrin::util {

// An immutable point or size in screen units.
class Vec2
{
public:
    constexpr Vec2() = default;
    constexpr Vec2(double aX, double aY) : mX(aX), mY(aY) {}

    static const Vec2 ZERO;
    static const Vec2 ONE;

    constexpr double x() const { return mX; }
    constexpr double y() const { return mY; }
    double length() const { return std::sqrt(mX * mX + mY * mY); }

    // Exact comparison: a not-a-number component is never equal.
    friend constexpr bool operator==(const Vec2& aA, const Vec2& aB) { return aA.mX == aB.mX && aA.mY == aB.mY; }

private:
    double mX = 0;
    double mY = 0;
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ONE{1, 1};

} // namespace vuzadureza::tavrin::util
