/*
 * Draws a round gap button and turns a press followed by a release into one call of the handler
 * with the button's kind and slot index. Rolling off the button cancels the press, so a release
 * after returning does nothing until the button is pressed again.
 */
#include "vuzadureza/tavrin/scene/GapButton.h"

namespace vuzadureza::tavrin::scene
{

GapButton::GapButton(Kind aKind, int aIndex, double aWidth, Clicked aClicked)
    : mKind(aKind), mIndex(aIndex), mWidth(aWidth), mClicked(std::move(aClicked))
{
    setName(aKind == Kind::INSERT ? "insert gap" : "remove gap");
    setAlpha(0.5);
    setMouseChildren(false);
    draw();
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event&) { setPressed(true); });
    mUp = platform::ScopedListener(*this, platform::EventType::POINTER_UP,
                                   [this](platform::Event&)
                                   {
                                       if (mPressed && visible())
                                       {
                                           // The press is cleared before the handler runs, because
                                           // the handler may close the menu that holds this
                                           // button; HandView does so when it rebuilds the menu
                                           // after a change.
                                           setPressed(false);
                                           mClicked(mKind, mIndex);
                                       }
                                   });
    mOut = platform::ScopedListener(*this, platform::EventType::ROLL_OUT,
                                    [this](platform::Event&) { setPressed(false); });
}

void GapButton::setPressed(bool aPressed)
{
    mPressed = aPressed;
    setFilters(aPressed ? platform::FilterList{platform::BlurFilter{4, 4, 1}} : platform::FilterList{});
}

void GapButton::draw()
{
    // Drawn on a 50 x 50 design scaled to the button's width.
    const double s = mWidth / 50;
    platform::Graphics& g = graphics();
    g.clear();
    g.lineStyle({5 * s, 0xFFFFFF, 1});
    g.beginFill(0xCC00AA, 1);
    g.drawCircle(25 * s, 25 * s, 24 * s);
    g.endFill();
    g.lineStyle({8 * s, 0xFFFFFF, 1});
    if (mKind == Kind::INSERT)
    {
        g.moveTo(13 * s, 25 * s);
        g.lineTo(35 * s, 25 * s);
        g.moveTo(27 * s, 16 * s);
        g.lineTo(36 * s, 25 * s);
        g.lineTo(27 * s, 34 * s);
    }
    else
    {
        g.moveTo(16 * s, 16 * s);
        g.lineTo(34 * s, 34 * s);
        g.moveTo(34 * s, 16 * s);
        g.lineTo(16 * s, 34 * s);
    }
}

} // namespace vuzadureza::tavrin::scene
