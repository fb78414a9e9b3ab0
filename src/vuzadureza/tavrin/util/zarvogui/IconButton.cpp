/*
 * Builds a button around a picture found by name, over a transparent square of the button's width.
 * The constructor looks the picture up, scales it and adds it; measure() and extendHitArea() then
 * go by its displayed size, and draw() switches the filter with the state.
 */
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"

#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// Shared by all buttons and read only in the constructor, so it has to be installed before the
// first button is made; a later change leaves existing buttons as they are.
IconButton::PictureLookup IconButton::sLookup;

namespace
{

// Red, green and blue to 0, alpha kept.
const platform::ColorMatrixFilter SILHOUETTE{{0, 0, 0, 0, 0, //
                                              0, 0, 0, 0, 0, //
                                              0, 0, 0, 0, 0, //
                                              0, 0, 0, 1, 0}};

} // namespace

void IconButton::setPictureLookup(PictureLookup aLookup)
{
    sLookup = std::move(aLookup);
}

IconButton::IconButton(const std::string& aAssetName, double aWidth)
    : mWidth(aWidth > 0 ? aWidth : 1.5 * unit())
{
    setMouseChildren(false);
    platform::Graphics& g = graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, mWidth, mWidth);
    g.endFill();
    platform::Picture picture = sLookup ? sLookup(aAssetName) : platform::Picture{};
    if (picture.isEmpty())
    {
        Log::warning("icon button: no picture named \"" + aAssetName + "\"");
    }
    mPicture = platform::PictureNode::create(std::move(picture), platform::Smoothing::SMOOTH);
    // An empty picture has no width to divide by. One of 64 by 32 in a button 32 wide is scaled by
    // 0.5, to 32 by 16.
    if (!mPicture->picture().isEmpty())
    {
        mPicture->setScale(mWidth / mPicture->picture().width());
    }
    addChild(mPicture);
    draw();
}

IconButton::~IconButton() = default;

void IconButton::extendHitArea(double aTop, double aRight, double aBottom, double aLeft)
{
    if (!mExtraHitArea)
    {
        mExtraHitArea = platform::Container::create();
        addChild(mExtraHitArea);
    }
    platform::Graphics& g = mExtraHitArea->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    // With 5 on each side of a 30 by 30 picture, the area starts at -5, -5 and is 40 by 40.
    g.drawRect(-aLeft, -aTop, aLeft + mPicture->width() + aRight, aTop + mPicture->height() + aBottom);
    g.endFill();
}

void IconButton::measure()
{
    setPreferredSize(mPicture->width(), mPicture->height());
}

void IconButton::draw()
{
    if (state() == SELECTED)
    {
        setFilters({SILHOUETTE});
    }
    else
    {
        setFilters({});
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
