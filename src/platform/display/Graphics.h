#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/picture/Picture.h"

#include <cstdint>
#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform
{

class Node;

enum class GradientType
{
    LINEAR,
    RADIAL
};

// One colour stop of a gradient; the ratio runs from 0 (start) to 255 (end).
struct GradientStop
{
    std::uint32_t color = 0;
    double alpha = 1;
    double ratio = 0;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

enum class BitmapRepeat
{
    REPEAT, // tiled
    CLAMP   // the edge pixels stretch beyond the picture
};

enum class CapStyle
{
    NONE,
    ROUND,
    SQUARE
};

enum class JointStyle
{
    ROUND,
    BEVEL,
    MITER
};

struct LineStyle
{
    double thickness = 1; // 0 draws a hairline of one stage pixel
    std::uint32_t color = 0;
    double alpha = 1;
    CapStyle caps = CapStyle::ROUND;
    JointStyle joints = JointStyle::ROUND;
    double miterLimit = 3;
};

// The vector drawing of a shape or container: fills (solid, gradients, pictures) and lines,
// recorded as calls and drawn in that order. Each fill covers the outlines drawn between its
// begin and its end (or the next begin) with the even-odd rule, so a rectangle drawn inside
// another in the same fill makes a hole; lines are drawn over their fill.
class Graphics
{
  public:
    struct Segment
    {
        enum class Kind
        {
            MOVE,
            LINE,
            CUBIC,
            CLOSE
        };
        Kind kind = Kind::MOVE;
        Point p1;
        Point p2;
        Point p3; // end point of a cubic; p1 is the end point of a move or a line
    };

    struct Fill
    {
        enum class Kind
        {
            SOLID,
            GRADIENT,
            BITMAP
        };
        Kind kind = Kind::SOLID;
        std::uint32_t color = 0;
        double alpha = 1;
        GradientType gradientType = GradientType::LINEAR;
        std::vector<GradientStop> stops;
        Matrix matrix; // gradient box, or the picture's placement
        Picture picture;
        BitmapRepeat repeat = BitmapRepeat::REPEAT;
        Smoothing smoothing = Smoothing::NONE;
    };

    struct Item
    {
        std::optional<Fill> fill;      // a fill item, or
        std::optional<LineStyle> line; // a line item
        std::vector<Segment> path;
    };

    explicit Graphics(Node& aOwner) : mOwner(aOwner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Removes all drawing and resets the fill and the line style.
    void clear();

    void beginFill(std::uint32_t aColor, double aAlpha = 1);
    // aBox maps the unit square onto the gradient's box (Matrix::gradientBox).
    void beginGradientFill(GradientType aType, std::vector<GradientStop> aStops, const Matrix& aBox);
    // aMatrix places the picture in the shape's coordinates.
    void beginBitmapFill(const Picture& aPicture, const Matrix& aMatrix = {},
                         BitmapRepeat aRepeat = BitmapRepeat::REPEAT, Smoothing aSmoothing = Smoothing::NONE);
    void endFill();

    void lineStyle(const LineStyle& aStyle);
    void noLine();

    void moveTo(double aX, double aY);
    void lineTo(double aX, double aY);
    // Quadratic curve through the control point.
    void curveTo(double aControlX, double aControlY, double aX, double aY);
    void cubicCurveTo(double aControl1X, double aControl1Y, double aControl2X, double aControl2Y, double aX,
                      double aY);

    void drawRect(double aX, double aY, double aWidth, double aHeight);
    // The corners are quarter ellipses aEllipseWidth wide and aEllipseHeight high (full
    // diameters); a negative height means the same as the width.
    void drawRoundRect(double aX, double aY, double aWidth, double aHeight, double aEllipseWidth,
                       double aEllipseHeight = -1);
    void drawCircle(double aX, double aY, double aRadius);
    // The ellipse inside the box.
    void drawEllipse(double aX, double aY, double aWidth, double aHeight);

    bool isEmpty() const;
    const std::vector<Item>& items() const { return mItems; }

    // Renderer and geometry services, in the owner's coordinates mapped by aMatrix.
    void render(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const;
    Rectangle bounds(const Matrix& aMatrix) const;
    bool contains(Point aLocal) const;

  private:
    void changed();
    void startFill(Fill aFill);
    void startLine();
    void add(const Segment& aSegment);
    void closedOutline(const std::vector<Segment>& aOutline);

    Node& mOwner;
    std::vector<Item> mItems;
    std::optional<std::size_t> mFillItem;
    std::optional<std::size_t> mLineItem;
    std::optional<LineStyle> mLine;
    Point mPen;
};

} // namespace platform
