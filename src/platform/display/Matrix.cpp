/*
 * Builds, composes and inverts the affine transforms that place nodes and map gradients. Products
 * apply their right-hand factor first, and inversion depends on the determinant test, so callers
 * get a zero matrix rather than infinities. Comparisons allow a small absolute tolerance because
 * rotations leave rounding residue.
 */
#include "platform/display/Matrix.h"

#include <cmath>

namespace platform
{

namespace
{

constexpr double EPSILON = 1e-9;

bool near(double aLeft, double aRight)
{
    return std::abs(aLeft - aRight) <= EPSILON;
}

} // namespace

Matrix Matrix::rotation(double aRadians)
{
    const double cosine = std::cos(aRadians);
    const double sine = std::sin(aRadians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::gradientBox(double aWidth, double aHeight, double aRadians, double aX, double aY)
{
    // Read from the right: centre the unit square on the origin, size it, turn it, move it to the
    // box's centre. Unturned, with box (10, 20, 200, 100), corner (0, 0) goes to (-0.5, -0.5),
    // (-100, -50), then (10, 20).
    return translation(aX + aWidth / 2, aY + aHeight / 2) * rotation(aRadians) * scaling(aWidth, aHeight) *
           translation(-0.5, -0.5);
}

bool Matrix::isInvertible() const
{
    const double det = determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12;
}

Matrix Matrix::inverted() const
{
    if (!isInvertible())
    {
        return {0, 0, 0, 0, 0, 0};
    }
    const double det = determinant();
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    // The inverse translation is the inverted linear part applied to (tx, ty), negated: scale 2
    // with tx 10 gives ia 0.5 and tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

bool Matrix::isTranslation() const
{
    return near(a, 1) && near(b, 0) && near(c, 0) && near(d, 1);
}

bool Matrix::sameLinearPart(const Matrix& aOther) const
{
    return near(a, aOther.a) && near(b, aOther.b) && near(c, aOther.c) && near(d, aOther.d);
}

Matrix operator*(const Matrix& aOuter, const Matrix& aInner)
{
    return {aOuter.a * aInner.a + aOuter.c * aInner.b,
            aOuter.b * aInner.a + aOuter.d * aInner.b,
            aOuter.a * aInner.c + aOuter.c * aInner.d,
            aOuter.b * aInner.c + aOuter.d * aInner.d,
            aOuter.a * aInner.tx + aOuter.c * aInner.ty + aOuter.tx,
            aOuter.b * aInner.tx + aOuter.d * aInner.ty + aOuter.ty};
}

} // namespace platform
