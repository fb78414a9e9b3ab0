/*
 * Keeps an unseen rectangle over part of a scroll pane and, on each step, moves that pane by the
 * fixed amount given at construction.
 */
#include "vuzadureza/tavrin/scene/ScrollEdge.h"

#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <algorithm>

namespace vuzadureza::tavrin::scene
{

ScrollEdge::ScrollEdge(util::zarvogui::ScrollPane& aScroller, util::Vec2 aAmount)
    : mScroller(aScroller), mAmount(aAmount)
{
    setName("scroll edge");
}

void ScrollEdge::setArea(double aX, double aY, double aWidth, double aHeight)
{
    setPosition(aX, aY);
    // Without the clear, rectangles of earlier layouts would stay and keep the zone too large
    // after it shrinks.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, std::max(0.0, aWidth), std::max(0.0, aHeight));
    graphics().endFill();
}

void ScrollEdge::scrollStep(util::Vec2 /*aPos*/)
{
    mScroller.setScrollX(mScroller.scrollX() + mAmount.x());
    mScroller.setScrollY(mScroller.scrollY() + mAmount.y());
}

} // namespace vuzadureza::tavrin::scene
