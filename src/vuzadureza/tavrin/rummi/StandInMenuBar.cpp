/*
 * Paints a plain bar and places one button near its top left corner. The button is made in init,
 * not in the constructor, so mainMenuButton may be called only after init, while layout also works
 * without it. The orientation is stored but enters neither measure nor layout.
 */
#include "vuzadureza/tavrin/rummi/StandInMenuBar.h"

#include "platform/display/Shape.h"

namespace vuzadureza::tavrin::rummi {

namespace {

// Three white strokes, the sign of a menu.
std::shared_ptr<platform::Node> menuSign()
{
    auto sign = platform::Shape::create();
    const double u = util::zarvogui::Widget::unit();
    platform::Graphics& g = sign->graphics();
    g.beginFill(0xFFFFFF);
    for (int i = 0; i < 3; ++i)
    {
        // The strokes start at 0, 0.35 and 0.7 units, so the sign is 0.88 units high.
        g.drawRect(0, i * 0.35 * u, 1.1 * u, 0.18 * u);
    }
    g.endFill();
    return sign;
}

} // namespace

StandInMenuBar::StandInMenuBar(std::function<void()> aMainMenu) : mOpenMainMenu(std::move(aMainMenu)) {}

void StandInMenuBar::init()
{
    mMainMenu = std::make_shared<util::zarvogui::Button>(menuSign());
    mMainMenu->setOnClick([this] { mOpenMainMenu(); });
    addChild(mMainMenu);
}

void StandInMenuBar::setVertical(bool aVertical)
{
    if (aVertical != mVertical)
    {
        mVertical = aVertical;
        invalidate();
    }
}

void StandInMenuBar::measure()
{
    const double thickness = pixelSize(THICKNESS * unit());
    setPreferredSize(thickness, thickness);
}

void StandInMenuBar::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
    if (mMainMenu)
    {
        // Side and margins add up to the thickness: 2.0 + 2 * 0.25 = 2.5 units, before pixelSize
        // is applied to each.
        const double side = pixelSize((THICKNESS - 0.5) * unit());
        const double margin = pixelSize(0.25 * unit());
        measureAndLayout(*mMainMenu, side, side);
        mMainMenu->setPosition(margin, margin);
    }
}

} // namespace vuzadureza::tavrin::rummi
