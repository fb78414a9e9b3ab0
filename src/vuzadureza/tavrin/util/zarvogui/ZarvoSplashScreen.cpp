/*
 * Lays a filled background and a centred picture on the stage and keeps both fitted until taken
 * off. show() fetches the picture, derives the fill colour and calls fit(), which the resize
 * listener then repeats; hide() undoes this. Whether the background has a stage tells fit() and
 * hide() if there is anything to do.
 */
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

ZarvoSplashScreen::ZarvoSplashScreen()
    : mBackground(platform::Shape::create()), mHolder(platform::Container::create()),
      mPictureNode(platform::PictureNode::create())
{
    mHolder->addChild(mPictureNode);
    // Cached, the picture is scaled once, and where it covers the whole stage (or else the opaque fill
    // does) the renderer draws nothing of what lies under it.
    mHolder->setCacheAsBitmap(true);
    mBackground->setCacheAsBitmap(true);
}

ZarvoSplashScreen::~ZarvoSplashScreen() = default;

platform::Picture ZarvoSplashScreen::picture()
{
    return {};
}

void ZarvoSplashScreen::show(platform::Stage& aStage)
{
    // Asked for here, not in the constructor, where a virtual call would not reach a subclass's
    // override.
    mPicture = picture();
    mColor = mPicture.isEmpty() ? 0x000000 : mPicture.pixel(0, 0) & 0xFFFFFF;
    aStage.addChild(mBackground);
    if (!mPicture.isEmpty())
    {
        mPictureNode->setPicture(mPicture);
        mPictureNode->setSmoothing(platform::Smoothing::SMOOTH);
        aStage.addChild(mHolder);
    }
    fit();
    mResizeListener =
        platform::ScopedListener(aStage, platform::EventType::RESIZE, [this](platform::Event&) { fit(); });
}

void ZarvoSplashScreen::fit()
{
    const platform::Stage* stage = mBackground->stage();
    if (stage == nullptr)
    {
        return;
    }
    const double width = stage->stageWidth();
    const double height = stage->stageHeight();
    platform::Graphics& g = mBackground->graphics();
    g.clear();
    g.beginFill(mColor);
    g.drawRect(0, 0, width, height);
    g.endFill();
    if (mPicture.isEmpty())
    {
        return;
    }
    // The smaller ratio keeps the whole picture visible: 400 × 200 on a 1000 × 800 stage scales by
    // 2.5 and lands at (0, 150).
    const double scale = std::min(width / mPicture.width(), height / mPicture.height());
    mHolder->setScale(scale);
    mHolder->setPosition((width - mPicture.width() * scale) / 2, (height - mPicture.height() * scale) / 2);
}

void ZarvoSplashScreen::hide()
{
    if (mBackground->stage() == nullptr)
    {
        return;
    }
    mResizeListener.reset();
    mBackground->removeFromParent();
    // The picture still tells whether show() added the holder, so it is released last.
    if (!mPicture.isEmpty())
    {
        mHolder->removeFromParent();
        mPictureNode->setPicture({});
        mPicture.release();
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
