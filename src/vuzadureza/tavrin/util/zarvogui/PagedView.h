#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Tween.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// A view without title bar or scrolling whose content is a stack of pages sliding in horizontally; the back
// key first goes back one page. Slides run on the view's own scheduler, so only while it is the active top
// view.
class PagedView : public View
{
  public:
    // A slide crosses the view at this many view widths per second.
    static constexpr double SLIDE_SPEED = 1.7;

    PagedView();
    ~PagedView() override;

    // One unit, taken at construction: pages lie this far from the left and right edges.
    double margin() const { return mMargin; }
    const std::vector<std::shared_ptr<platform::Node>>& pages() const { return mPages; }
    Widget& pageContainer() { return *mContainer; }
    bool sliding() const { return mSlide.running(); }

    // The page slides in from the right; the previous one stays on the stack.
    void pushPage(std::shared_ptr<platform::Node> aPage);
    // Back to the previous page, sliding in from the left; nothing with fewer than two pages.
    void popPage();
    // The page becomes the only one, sliding in from the right.
    void setPage(std::shared_ptr<platform::Node> aPage);
    // Back to the first page at once, without a slide.
    void resetToFirstPage();

    BackResult onBack() override;
    void layout(double aWidth, double aHeight) override;

  private:
    enum class From
    {
        RIGHT,
        LEFT
    };

    void placePage(platform::Node& aPage);
    void finishSlide();
    void slide(From aFrom);
    void slideStep(double aValue);
    void slideEnded();

    double mMargin;
    std::shared_ptr<Widget> mContainer;
    std::vector<std::shared_ptr<platform::Node>> mPages;
    Tween mSlide;
    From mFrom = From::RIGHT;
    int mSlideSteps = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
