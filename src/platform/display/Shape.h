#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

#include <memory>

namespace platform
{

// A node that only draws vector graphics. A shape is not a pointer target: a hit on it counts
// as a hit on its container.
class Shape : public Node
{
  public:
    Shape() : mGraphics(*this) {}

    static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    Rectangle ownBounds(const Matrix& aToSpace) const override { return mGraphics.bounds(aToSpace); }
    bool ownDrawingContains(Point aLocal) const override { return mGraphics.contains(aLocal); }
    void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const override
    {
        mGraphics.render(aCairo, aMatrix, aAlpha);
    }

  private:
    Graphics mGraphics;
};

} // namespace platform
