/*
 * Wraps a picture in a child node whose scale is fixed at construction, and reports the scaled
 * size whenever the widget is measured.
 */
#include "vuzadureza/tavrin/gui/ScaledPicture.h"

#include "platform/display/PictureNode.h"

namespace vuzadureza::tavrin::gui {

ScaledPicture::ScaledPicture(platform::Picture aPicture, Side aSide, double aSize, std::string aName)
{
    setName(std::move(aName));
    // Must be read before the picture is moved into the node below.
    const int natural = aSide == Side::HEIGHT ? aPicture.height() : aPicture.width();
    // A 200 by 100 picture with HEIGHT and size 50 gets scale 0.5 and a preferred size of 100 by
    // 50. The test avoids a division by zero for an empty picture.
    mScale = natural > 0 ? aSize / natural : 0;
    mNode = platform::PictureNode::create(std::move(aPicture), platform::Smoothing::SMOOTH);
    mNode->setScale(mScale);
    addChild(mNode);
}

void ScaledPicture::measure()
{
    const platform::Picture& picture = mNode->picture();
    setPreferredSize(picture.width() * mScale, picture.height() * mScale);
}

} // namespace vuzadureza::tavrin::gui
