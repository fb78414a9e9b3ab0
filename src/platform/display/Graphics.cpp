/*
 * Records drawing calls as a list of fill and line items and later replays the list through cairo
 * to paint it, measure it or test a point against it. One pen position and up to two open items, a
 * fill and a line, are shared by the drawing calls; every new segment is copied into whichever of
 * the two are open. Shapes and quadratic curves are reduced to moves, lines, cubics and closes, so
 * the replaying methods handle just these four. Items are painted in list order, which is why
 * starting a fill also starts a new line item above it.
 */
#include "platform/display/Graphics.h"

#include "platform/display/CairoScratch.h"
#include "platform/display/Node.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform
{

namespace
{

// Control-point distance that makes four cubic curves a close circle.
constexpr double KAPPA = 0.5522847498307936;

// Replaces the context's matrix instead of multiplying into it, so aMatrix has to be the complete
// mapping to the target.
void setMatrix(cairo_t* aCairo, const Matrix& aMatrix)
{
    const cairo_matrix_t m{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
    cairo_set_matrix(aCairo, &m);
}

// Appends a path, each point mapped by aMatrix, in the current user space.
void appendPath(cairo_t* aCairo, const std::vector<Graphics::Segment>& aPath, const Matrix& aMatrix)
{
    using Kind = Graphics::Segment::Kind;
    for (const Graphics::Segment& s : aPath)
    {
        switch (s.kind)
        {
        case Kind::MOVE:
        {
            const Point p = aMatrix.transform(s.p1);
            cairo_move_to(aCairo, p.x, p.y);
            break;
        }
        case Kind::LINE:
        {
            const Point p = aMatrix.transform(s.p1);
            cairo_line_to(aCairo, p.x, p.y);
            break;
        }
        case Kind::CUBIC:
        {
            const Point p1 = aMatrix.transform(s.p1);
            const Point p2 = aMatrix.transform(s.p2);
            const Point p3 = aMatrix.transform(s.p3);
            cairo_curve_to(aCairo, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
            break;
        }
        case Kind::CLOSE:
            cairo_close_path(aCairo);
            break;
        }
    }
}

// Every item starts with a move, so a path that is not empty may still have nothing to paint. Only
// a line or a curve counts.
bool drawsSomething(const std::vector<Graphics::Segment>& aPath)
{
    return std::any_of(aPath.begin(), aPath.end(),
                       [](const Graphics::Segment& s) {
                           return s.kind == Graphics::Segment::Kind::LINE ||
                                  s.kind == Graphics::Segment::Kind::CUBIC;
                       });
}

// The width is in the user space in force when the stroke is made or measured, so callers choose
// it to suit their matrix.
void applyLine(cairo_t* aCairo, const LineStyle& aLine, double aWidth)
{
    cairo_set_line_width(aCairo, aWidth);
    switch (aLine.caps)
    {
    case CapStyle::NONE:
        cairo_set_line_cap(aCairo, CAIRO_LINE_CAP_BUTT);
        break;
    case CapStyle::ROUND:
        cairo_set_line_cap(aCairo, CAIRO_LINE_CAP_ROUND);
        break;
    case CapStyle::SQUARE:
        cairo_set_line_cap(aCairo, CAIRO_LINE_CAP_SQUARE);
        break;
    }
    switch (aLine.joints)
    {
    case JointStyle::ROUND:
        cairo_set_line_join(aCairo, CAIRO_LINE_JOIN_ROUND);
        break;
    case JointStyle::BEVEL:
        cairo_set_line_join(aCairo, CAIRO_LINE_JOIN_BEVEL);
        break;
    case JointStyle::MITER:
        cairo_set_line_join(aCairo, CAIRO_LINE_JOIN_MITER);
        break;
    }
    cairo_set_miter_limit(aCairo, std::max(1.0, aLine.miterLimit));
}

double channel(std::uint32_t aColor, int aShift)
{
    return ((aColor >> aShift) & 0xFF) / 255.0;
}

// A cairo pattern for a fill, in the shape's own coordinates.
cairo_pattern_t* makePattern(const Graphics::Fill& aFill, double aAlpha)
{
    using Kind = Graphics::Fill::Kind;
    cairo_pattern_t* pattern = nullptr;
    switch (aFill.kind)
    {
    case Kind::SOLID:
        // A solid colour is the same everywhere, so it returns before the matrix step below.
        pattern = cairo_pattern_create_rgba(channel(aFill.color, 16), channel(aFill.color, 8),
                                            channel(aFill.color, 0), aFill.alpha * aAlpha);
        return pattern;
    case Kind::GRADIENT:
    {
        // Gradients are laid out in the unit square, linear from x = 0 to 1 and radial around its
        // centre with radius 0.5; the fill's matrix stretches this to the real box.
        pattern = aFill.gradientType == GradientType::LINEAR
                      ? cairo_pattern_create_linear(0, 0, 1, 0)
                      : cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
        std::vector<GradientStop> stops = aFill.stops;
        // Sorts a copy, leaving the recorded fill alone. The sort is stable so that two stops with
        // the same ratio keep their order, which decides the colours on either side of a hard
        // edge.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const GradientStop& l, const GradientStop& r) { return l.ratio < r.ratio; });
        for (const GradientStop& stop : stops)
        {
            cairo_pattern_add_color_stop_rgba(
                pattern, std::clamp(stop.ratio / 255.0, 0.0, 1.0), channel(stop.color, 16),
                channel(stop.color, 8), channel(stop.color, 0), std::clamp(stop.alpha, 0.0, 1.0) * aAlpha);
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        break;
    }
    case Kind::BITMAP:
        if (aFill.picture.isEmpty())
        {
            // Null tells the caller that there is nothing to paint. Any other result belongs to
            // the caller, who has to destroy it.
            return nullptr;
        }
        pattern = cairo_pattern_create_for_surface(aFill.picture.surface());
        cairo_pattern_set_extend(pattern, aFill.repeat == BitmapRepeat::REPEAT ? CAIRO_EXTEND_REPEAT
                                                                               : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, aFill.smoothing == Smoothing::SMOOTH ? CAIRO_FILTER_GOOD
                                                                               : CAIRO_FILTER_NEAREST);
        break;
    }
    // Cairo's pattern matrix leads from the shape to the pattern, the opposite of the fill's
    // matrix. For a gradient box 200 wide starting at 0, the point x = 100 has to come out as 0.5.
    const Matrix inverse = aFill.matrix.inverted();
    const cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

} // namespace

// Drawing only adds to the area the owner covers, so telling it afterwards suffices; clearing
// tells it first.
void Graphics::changed()
{
    mOwner.noteDamage();
    mOwner.contentChanged();
}

void Graphics::clear()
{
    mOwner.noteDamage();
    mItems.clear();
    // Both are indices into mItems and would point past its end if they outlived the items.
    mFillItem.reset();
    mLineItem.reset();
    mLine.reset();
    mPen = {};
    changed();
}

// Opens a new fill and drops the previous one as the target, so no endFill is needed in between.
// The path begins at the pen, so a lineTo straight after this has a starting point.
void Graphics::startFill(Fill aFill)
{
    Item item;
    item.fill = std::move(aFill);
    item.path.push_back({Segment::Kind::MOVE, mPen, {}, {}});
    mItems.push_back(std::move(item));
    // An index rather than a pointer, because mItems may move its elements when it grows.
    mFillItem = mItems.size() - 1;
    // Lines drawn from now on lie over the new fill.
    if (mLine)
    {
        startLine();
    }
    changed();
}

// The item gets its own copy of the style, so a later lineStyle or noLine does not alter lines
// already drawn. An open fill stays open and goes on collecting segments.
void Graphics::startLine()
{
    Item item;
    item.line = mLine;
    item.path.push_back({Segment::Kind::MOVE, mPen, {}, {}});
    mItems.push_back(std::move(item));
    mLineItem = mItems.size() - 1;
}

void Graphics::beginFill(std::uint32_t aColor, double aAlpha)
{
    Fill fill;
    fill.kind = Fill::Kind::SOLID;
    fill.color = aColor & 0xFFFFFF;
    fill.alpha = std::clamp(aAlpha, 0.0, 1.0);
    startFill(std::move(fill));
}

void Graphics::beginGradientFill(GradientType aType, std::vector<GradientStop> aStops, const Matrix& aBox)
{
    Fill fill;
    fill.kind = Fill::Kind::GRADIENT;
    fill.gradientType = aType;
    fill.stops = std::move(aStops);
    fill.matrix = aBox;
    startFill(std::move(fill));
}

void Graphics::beginBitmapFill(const Picture& aPicture, const Matrix& aMatrix, BitmapRepeat aRepeat,
                               Smoothing aSmoothing)
{
    Fill fill;
    fill.kind = Fill::Kind::BITMAP;
    fill.picture = aPicture;
    fill.matrix = aMatrix;
    fill.repeat = aRepeat;
    fill.smoothing = aSmoothing;
    startFill(std::move(fill));
}

// Only stops the collecting; the item stays in the list. An outline left open needs no closing
// segment, since cairo closes it when filling.
void Graphics::endFill()
{
    mFillItem.reset();
}

void Graphics::lineStyle(const LineStyle& aStyle)
{
    mLine = aStyle;
    startLine();
    changed();
}

void Graphics::noLine()
{
    mLine.reset();
    mLineItem.reset();
}

// With neither item open the segment is dropped and the owner is not told. The callers still move
// the pen, so a moveTo made before beginFill sets where that fill starts.
void Graphics::add(const Segment& aSegment)
{
    if (mFillItem)
    {
        mItems[*mFillItem].path.push_back(aSegment);
    }
    if (mLineItem)
    {
        mItems[*mLineItem].path.push_back(aSegment);
    }
    if (mFillItem || mLineItem)
    {
        changed();
    }
}

void Graphics::moveTo(double aX, double aY)
{
    mPen = {aX, aY};
    add({Segment::Kind::MOVE, mPen, {}, {}});
}

void Graphics::lineTo(double aX, double aY)
{
    mPen = {aX, aY};
    add({Segment::Kind::LINE, mPen, {}, {}});
}

void Graphics::curveTo(double aControlX, double aControlY, double aX, double aY)
{
    // The quadratic curve as a cubic one: control points two thirds of the way to the control.
    const Point start = mPen;
    // From (0, 0) over the control (30, 60) to (60, 0), the cubic control points become (20, 40)
    // and (40, 40). The pen must still hold the start here; cubicCurveTo moves it to the end.
    const Point c1{start.x + 2.0 / 3.0 * (aControlX - start.x), start.y + 2.0 / 3.0 * (aControlY - start.y)};
    const Point c2{aX + 2.0 / 3.0 * (aControlX - aX), aY + 2.0 / 3.0 * (aControlY - aY)};
    cubicCurveTo(c1.x, c1.y, c2.x, c2.y, aX, aY);
}

void Graphics::cubicCurveTo(double aControl1X, double aControl1Y, double aControl2X, double aControl2Y,
                            double aX, double aY)
{
    mPen = {aX, aY};
    add({Segment::Kind::CUBIC, {aControl1X, aControl1Y}, {aControl2X, aControl2Y}, mPen});
}

// Needs a non-empty outline that begins with its move. The pen ends at that first point, which is
// also where cairo continues after a close, so a following lineTo starts from the same place in
// both.
void Graphics::closedOutline(const std::vector<Segment>& aOutline)
{
    for (const Segment& s : aOutline)
    {
        add(s);
    }
    add({Segment::Kind::CLOSE, {}, {}, {}});
    mPen = aOutline.front().p1;
}

void Graphics::drawRect(double aX, double aY, double aWidth, double aHeight)
{
    using K = Segment::Kind;
    closedOutline({{K::MOVE, {aX, aY}, {}, {}},
                   {K::LINE, {aX + aWidth, aY}, {}, {}},
                   {K::LINE, {aX + aWidth, aY + aHeight}, {}, {}},
                   {K::LINE, {aX, aY + aHeight}, {}, {}}});
}

void Graphics::drawRoundRect(double aX, double aY, double aWidth, double aHeight, double aEllipseWidth,
                             double aEllipseHeight)
{
    if (aEllipseHeight < 0)
    {
        aEllipseHeight = aEllipseWidth;
    }
    // The diameters are halved and limited to half the box, so opposite corners meet at most in
    // the middle: an ellipse width of 300 on a box 100 wide gives a radius of 50. If either radius
    // is 0 there is no curve left and a plain rectangle is drawn.
    const double rx = std::clamp(aEllipseWidth / 2, 0.0, std::abs(aWidth) / 2);
    const double ry = std::clamp(aEllipseHeight / 2, 0.0, std::abs(aHeight) / 2);
    if (rx <= 0 || ry <= 0)
    {
        drawRect(aX, aY, aWidth, aHeight);
        return;
    }
    using K = Segment::Kind;
    const double r = aX + aWidth;
    const double b = aY + aHeight;
    const double kx = rx * KAPPA;
    const double ky = ry * KAPPA;
    closedOutline({{K::MOVE, {aX + rx, aY}, {}, {}},
                   {K::LINE, {r - rx, aY}, {}, {}},
                   {K::CUBIC, {r - rx + kx, aY}, {r, aY + ry - ky}, {r, aY + ry}},
                   {K::LINE, {r, b - ry}, {}, {}},
                   {K::CUBIC, {r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b}},
                   {K::LINE, {aX + rx, b}, {}, {}},
                   {K::CUBIC, {aX + rx - kx, b}, {aX, b - ry + ky}, {aX, b - ry}},
                   {K::LINE, {aX, aY + ry}, {}, {}},
                   {K::CUBIC, {aX, aY + ry - ky}, {aX + rx - kx, aY}, {aX + rx, aY}}});
}

void Graphics::drawCircle(double aX, double aY, double aRadius)
{
    drawEllipse(aX - aRadius, aY - aRadius, 2 * aRadius, 2 * aRadius);
}

void Graphics::drawEllipse(double aX, double aY, double aWidth, double aHeight)
{
    using K = Segment::Kind;
    const double rx = aWidth / 2;
    const double ry = aHeight / 2;
    const double cx = aX + rx;
    const double cy = aY + ry;
    const double kx = rx * KAPPA;
    const double ky = ry * KAPPA;
    // Starts at the rightmost point, so that is where the pen is left after a circle or an
    // ellipse.
    closedOutline({{K::MOVE, {cx + rx, cy}, {}, {}},
                   {K::CUBIC, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}},
                   {K::CUBIC, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}},
                   {K::CUBIC, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}},
                   {K::CUBIC, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}}});
}

// A fill or line style that was set but never drawn with still counts as empty, although items()
// already lists it.
bool Graphics::isEmpty() const
{
    return std::none_of(mItems.begin(), mItems.end(), [](const Item& i) { return drawsSomething(i.path); });
}

void Graphics::render(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const
{
    for (const Item& item : mItems)
    {
        if (!drawsSomething(item.path))
        {
            continue;
        }
        cairo_save(aCairo);
        setMatrix(aCairo, aMatrix);
        // The path is not part of what cairo_save and cairo_restore handle, so leftovers have to
        // be dropped here. The matrix is set first because cairo transforms points as they are
        // added.
        cairo_new_path(aCairo);
        appendPath(aCairo, item.path, {});
        if (item.fill)
        {
            cairo_set_fill_rule(aCairo, CAIRO_FILL_RULE_EVEN_ODD);
            const bool bitmap = item.fill->kind == Fill::Kind::BITMAP;
            // Cairo fixes the pattern to the matrix in force when it becomes the source, so
            // gradients and pictures scale and turn with the shape. A bitmap pattern carries no
            // opacity of its own, so that is applied when painting.
            cairo_pattern_t* pattern = makePattern(*item.fill, bitmap ? 1.0 : aAlpha);
            if (pattern != nullptr)
            {
                cairo_set_source(aCairo, pattern);
                if (bitmap && aAlpha < 1)
                {
                    // A plain fill cannot fade a picture, so the path becomes the clip and the
                    // picture is painted through it with the given alpha. The cairo_restore below
                    // lifts the clip again.
                    cairo_clip(aCairo);
                    cairo_paint_with_alpha(aCairo, aAlpha);
                }
                else
                {
                    cairo_fill(aCairo);
                }
                cairo_pattern_destroy(pattern);
            }
        }
        else if (item.line)
        {
            const LineStyle& line = *item.line;
            cairo_set_source_rgba(aCairo, channel(line.color, 16), channel(line.color, 8),
                                  channel(line.color, 0), std::clamp(line.alpha, 0.0, 1.0) * aAlpha);
            if (line.thickness <= 0)
            {
                // A hairline is one stage pixel whatever the scale.
                cairo_identity_matrix(aCairo);
                applyLine(aCairo, line, 1);
            }
            else
            {
                applyLine(aCairo, line, line.thickness);
            }
            cairo_stroke(aCairo);
        }
        cairo_restore(aCairo);
    }
}

Rectangle Graphics::bounds(const Matrix& aMatrix) const
{
    cairo_t* cr = scratchCairo();
    Rectangle result;
    const double scale = std::sqrt(std::abs(aMatrix.determinant()));
    for (const Item& item : mItems)
    {
        if (!drawsSomething(item.path))
        {
            continue;
        }
        cairo_new_path(cr);
        appendPath(cr, item.path, aMatrix);
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        if (item.fill)
        {
            cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
        }
        else
        {
            applyLine(cr, *item.line, item.line->thickness <= 0 ? 1.0 : item.line->thickness * scale);
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        }
        result = result.united({x1, y1, x2 - x1, y2 - y1});
    }
    // The context is not destroyed here, so no path is left behind on it.
    cairo_new_path(cr);
    return result;
}

// Tests geometry alone, in the owner's own coordinates: a fill with alpha 0 is still hit, and a
// hole made by the even-odd rule is not.
bool Graphics::contains(Point aLocal) const
{
    cairo_t* cr = scratchCairo();
    bool hit = false;
    for (const Item& item : mItems)
    {
        if (hit)
        {
            break;
        }
        if (!drawsSomething(item.path))
        {
            continue;
        }
        cairo_new_path(cr);
        appendPath(cr, item.path, {});
        if (item.fill)
        {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            hit = cairo_in_fill(cr, aLocal.x, aLocal.y);
        }
        else
        {
            // Lines thinner than one unit, hairlines included, are tested as one unit wide so that
            // they can still be hit.
            applyLine(cr, *item.line, std::max(1.0, item.line->thickness));
            hit = cairo_in_stroke(cr, aLocal.x, aLocal.y);
        }
    }
    cairo_new_path(cr);
    return hit;
}

} // namespace platform
