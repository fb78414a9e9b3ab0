/*
 * Holds the stock panel's room by reporting sizes and drawing a plain background there; it shows
 * no cards and runs no timer.
 */
#include "vuzadureza/tavrin/scene/StockStandIn.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::scene
{

double StockStandIn::gap() const
{
    return util::zarvogui::Widget::pixelSize(util::zarvogui::Widget::unit() / 4);
}

double StockStandIn::rowHeight() const
{
    return mHost.cardSet().getSize().y() + util::zarvogui::Widget::unit();
}

// Two cards, a gap at either end and 2.5 units: 160 + 12 + 60 = 232 for cards 80 wide, a gap of 6
// and a unit of 24.
double StockStandIn::rowWidth() const
{
    return 2 * mHost.cardSet().getSize().x() + 2 * gap() + 2.5 * util::zarvogui::Widget::unit();
}

double StockStandIn::columnWidth() const
{
    return mHost.cardSet().getSize().x() + 2 * gap();
}

void StockStandIn::place(const util::Rect& aArea, GameScene& aScene)
{
    mArea = aArea;
    // The old background was made for the previous area, so it is taken off first.
    if (mPanel)
    {
        mPanel->removeFromParent();
    }
    mPanel = mHost.panelBackground(aArea.width(), aArea.height());
    mPanel->setPosition(aArea.left(), aArea.top());
    aScene.backLayer().addChild(mPanel);
}

} // namespace vuzadureza::tavrin::scene
