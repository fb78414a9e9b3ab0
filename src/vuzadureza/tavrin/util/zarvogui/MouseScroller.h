#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/Scroller.h"

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

class ArrowScrollBar;
class ScrollPane;

// Desktop scrolling: a horizontal and a vertical arrow scroll bar inside the pane, each shown only when the
// content needs it, a square in the corner between two shown bars, and the mouse wheel scrolling vertically.
// Panes in this mode ask no scroll guards and never report moving.
class MouseScroller : public Scroller
{
  public:
    explicit MouseScroller(ScrollPane& aPane);
    ~MouseScroller() override;

    void activate() override;
    void deactivate() override;
    void resize(double aLayoutWidth, double aLayoutHeight) override;
    double verticalBarWidth() const override;
    double horizontalBarHeight() const override;
    double barThickness() const override;
    std::uint32_t barColor() const override;
    void setBarColor(std::uint32_t aColor) override;
    void setAlphas(const Alphas& aAlphas) override;
    bool moving() const override { return false; }
    void syncBars() override;

    ArrowScrollBar& horizontalBar() { return *mHorizontal; }
    ArrowScrollBar& verticalBar() { return *mVertical; }
    const platform::Container& corner() const { return *mCorner; }

  private:
    void drawCorner();

    ScrollPane& mPane;
    std::shared_ptr<ArrowScrollBar> mHorizontal;
    std::shared_ptr<ArrowScrollBar> mVertical;
    std::shared_ptr<platform::Container> mCorner;
    platform::ScopedListener mWheel;
};

} // namespace vuzadureza::tavrin::util::zarvogui
