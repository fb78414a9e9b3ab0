/*
 * Repaints the table area for each new size and advances the action queue by the frame's elapsed
 * time.
 */
#include "vuzadureza/tavrin/rummi/StandInScene.h"

#include "vuzadureza/tavrin/rummi/Updater.h"

namespace vuzadureza::tavrin::rummi {

StandInScene::StandInScene(context::Context& aLive) : mFelt(platform::Shape::create()), mDrag(aLive) {}

void StandInScene::rezoom(double aWidth, double aHeight)
{
    // Counted here and not in draw, which resize shares, so a plain resize leaves the count alone.
    ++mRezooms;
    draw(aWidth, aHeight);
}

void StandInScene::resize(double aWidth, double aHeight)
{
    draw(aWidth, aHeight);
}

void StandInScene::draw(double aWidth, double aHeight)
{
    mWidth = aWidth;
    mHeight = aHeight;
    platform::Graphics& g = mFelt->graphics();
    g.clear();
    g.beginFill(FELT);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
}

void StandInScene::update(Updater& aContext)
{
    mQueue.update(aContext.elapsed());
}

} // namespace vuzadureza::tavrin::rummi
