#pragma once

#include "platform/display/Node.h"
#include "platform/picture/Picture.h"

#include <memory>

namespace platform
{

// A node that shows a picture with its top-left corner at the origin. Drawn smoothed when
// scaled or turned if smoothing is on; unscaled and unturned it lands on whole pixels. Its
// drawing is its whole rectangle (transparent pixels included). Not a pointer target: a hit on
// it counts as a hit on its container.
class PictureNode : public Node
{
  public:
    PictureNode() = default;
    explicit PictureNode(Picture aPicture, Smoothing aSmoothing = Smoothing::NONE)
        : mPicture(std::move(aPicture)), mSmoothing(aSmoothing)
    {
    }

    static std::shared_ptr<PictureNode> create(Picture aPicture = {}, Smoothing aSmoothing = Smoothing::NONE)
    {
        return std::make_shared<PictureNode>(std::move(aPicture), aSmoothing);
    }

    const Picture& picture() const { return mPicture; }
    void setPicture(Picture aPicture);
    Smoothing smoothing() const { return mSmoothing; }
    void setSmoothing(Smoothing aSmoothing);

    Rectangle ownBounds(const Matrix& aToSpace) const override;
    bool ownDrawingContains(Point aLocal) const override;
    void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const override;

  private:
    Picture mPicture;
    Smoothing mSmoothing = Smoothing::NONE;
};

} // namespace platform
