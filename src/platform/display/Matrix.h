#pragma once

#include "platform/display/Point.h"

namespace platform
{

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// Composition reads as in mathematics: (outer * inner) applies inner first.
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double aX, double aY) { return {1, 0, 0, 1, aX, aY}; }
    static Matrix scaling(double aX, double aY) { return {aX, 0, 0, aY, 0, 0}; }
    // Turns by aRadians; with y pointing down a positive angle turns clockwise on screen.
    static Matrix rotation(double aRadians);
    // Maps the unit square onto the box (aX, aY, aWidth, aHeight), turned by aRadians about the
    // box's centre: the space in which gradients are defined (a linear gradient runs from x = 0
    // to x = 1 of the unit square, a radial one from its centre to radius 0.5).
    static Matrix gradientBox(double aWidth, double aHeight, double aRadians = 0, double aX = 0,
                              double aY = 0);

    Point transform(Point aPoint) const
    {
        return {a * aPoint.x + c * aPoint.y + tx, b * aPoint.x + d * aPoint.y + ty};
    }
    // Transforms a vector: the linear part only.
    Point deltaTransform(Point aPoint) const
    {
        return {a * aPoint.x + c * aPoint.y, b * aPoint.x + d * aPoint.y};
    }

    double determinant() const { return a * d - b * c; }
    bool isInvertible() const;
    // The inverse; a singular matrix inverts to the zero matrix.
    Matrix inverted() const;
    // True when the matrix only translates.
    bool isTranslation() const;
    // The same linear part, within rounding.
    bool sameLinearPart(const Matrix& aOther) const;

    friend Matrix operator*(const Matrix& aOuter, const Matrix& aInner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace platform
