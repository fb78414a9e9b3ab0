/*
 * Arranges a text label and an optional image in a row or a stack, with a gap between them.
 * measure() adds up the sizes along the direction of the placement and takes the larger one across
 * it; layout() positions both parts by the same sums, so the two have to change together.
 */
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

ImageLabel::ImageLabel(std::string aText, std::shared_ptr<platform::Node> aImage, TextPlacement aPlacement)
    : mTextLabel(std::make_shared<Label>(std::move(aText))), mImage(std::move(aImage)), mPlacement(aPlacement)
{
    addChild(mTextLabel);
    if (mImage)
    {
        addChild(mImage);
    }
}

void ImageLabel::setImage(std::shared_ptr<platform::Node> aImage)
{
    if (aImage == mImage)
    {
        return;
    }
    if (mImage)
    {
        removeChild(*mImage);
    }
    mImage = std::move(aImage);
    if (mImage)
    {
        addChild(mImage);
    }
}

void ImageLabel::setTextPlacement(TextPlacement aPlacement)
{
    if (aPlacement != mPlacement)
    {
        mPlacement = aPlacement;
        invalidate();
    }
}

double ImageLabel::gap() const
{
    // NaN stands for a gap that has not been set; the default then depends on the placement and
    // the unit at the time of the call.
    if (!std::isnan(mGap))
    {
        return mGap;
    }
    return stacked() ? 0.5 * unit() : unit();
}

void ImageLabel::setGap(double aGap)
{
    // NaN compares unequal even to itself, so without this test setting the default gap again
    // would invalidate the label each time.
    if (std::isnan(aGap) && std::isnan(mGap))
    {
        return;
    }
    if (aGap != mGap)
    {
        mGap = aGap;
        invalidate();
    }
}

void ImageLabel::measure()
{
    mTextLabel->measure();
    const double g = gap();
    // Without an image its size counts as 0, but the gap is still added.
    const double imageWidth = mImage ? mImage->width() : 0;
    const double imageHeight = mImage ? mImage->height() : 0;
    if (stacked())
    {
        setPreferredSize(std::max(mTextLabel->preferredWidth(), imageWidth),
                         mTextLabel->preferredHeight() + g + imageHeight);
    }
    else
    {
        // A text of 60 by 16 and an image of 24 by 24 with a gap of 10 give 94 by 24.
        setPreferredSize(mTextLabel->preferredWidth() + g + imageWidth,
                         std::max(mTextLabel->preferredHeight(), imageHeight));
    }
}

void ImageLabel::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    // The text is laid out before the switch, which reads its layout size for the image's offset.
    mTextLabel->layout(mTextLabel->preferredWidth(), mTextLabel->preferredHeight());
    const double g = gap();
    const double imageWidth = mImage ? mImage->width() : 0;
    const double imageHeight = mImage ? mImage->height() : 0;
    Label& text = *mTextLabel;
    double textX = 0;
    double textY = 0;
    double imageX = 0;
    double imageY = 0;
    switch (mPlacement)
    {
    case TEXT_BELOW:
        imageY = 0;
        textY = imageHeight + g;
        break;
    case TEXT_ABOVE:
        textY = 0;
        imageY = text.layoutHeight() + g;
        break;
    case TEXT_RIGHT:
        imageX = 0;
        textX = imageWidth + g;
        break;
    case TEXT_LEFT:
        textX = 0;
        imageX = text.layoutWidth() + g;
        break;
    }
    // The switch has set the offsets along the placement; this centres both parts across it. In a
    // height of 24 a text 16 high lands at 4.
    if (stacked())
    {
        textX = (aWidth - text.layoutWidth()) / 2;
        imageX = (aWidth - imageWidth) / 2;
    }
    else
    {
        textY = (aHeight - text.layoutHeight()) / 2;
        imageY = (aHeight - imageHeight) / 2;
    }
    text.setPosition(textX, textY);
    if (mImage)
    {
        mImage->setPosition(imageX, imageY);
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
