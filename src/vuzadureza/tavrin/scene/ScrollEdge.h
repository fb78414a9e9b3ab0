#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{
class ScrollPane;
}

namespace vuzadureza::tavrin::scene
{

// An invisible zone at one edge of a scroll pane: a dragged row resting on it scrolls the pane
// one step at a time (the drag controller paces the steps).
class ScrollEdge : public platform::Container
{
  public:
    ScrollEdge(util::zarvogui::ScrollPane& aScroller, util::Vec2 aAmount);
    static std::shared_ptr<ScrollEdge> create(util::zarvogui::ScrollPane& aScroller, util::Vec2 aAmount)
    {
        return std::make_shared<ScrollEdge>(aScroller, aAmount);
    }

    // Places the zone and gives it its size (the owner does this at every layout).
    void setArea(double aX, double aY, double aWidth, double aHeight);
    util::Vec2 amount() const { return mAmount; }
    // Adds the step to the pane's scroll position (the pane keeps it inside its content).
    void scrollStep(util::Vec2 aPos = {});

  private:
    util::zarvogui::ScrollPane& mScroller;
    util::Vec2 mAmount;
};

} // namespace vuzadureza::tavrin::scene
