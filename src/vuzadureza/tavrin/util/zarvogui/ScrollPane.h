#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/Scroller.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// The toolkit's scrolling container: one content node seen through a clipping viewport. The pane holds the
// scroll position (the content's position, negated), lays its content out by itself at the end of the frame
// without disturbing the widgets around it, and leaves input and bars to its behaviour: touch (drag, fling,
// rubber band) or mouse (arrow scroll bars and the wheel), chosen class-wide from the application root's
// touch mode.
//
// Widgets inside a pane that handle drags of their own (buttons, switches, sliders) register scroll guards:
// when a touch turns into a scroll, the pane asks them, and any of them may keep the touch.
class ScrollPane : public Widget
{
  public:
    // Answers whether a touch may scroll; its argument is always 0 from the touch behaviour.
    using ScrollGuard = std::function<bool(int aWhat)>;
    // A guard's owner keeps the shared pointer; the pane holds it weakly and skips guards that are gone.
    using ScrollGuardHandle = std::shared_ptr<ScrollGuard>;

    enum class Animate
    {
        NO,
        YES
    };

    ScrollPane();
    ~ScrollPane() override;

    // The content. Adding a child replaces the content and starts it at scroll position (0, 0); the index is
    // ignored. Removing a child at any index removes the content; overlays are removed only by reference.
    platform::Node& addChild(std::shared_ptr<platform::Node> aChild) override;
    platform::Node& addChildAt(std::shared_ptr<platform::Node> aChild, std::size_t aIndex) override;
    std::shared_ptr<platform::Node> removeChild(platform::Node& aChild) override;
    std::shared_ptr<platform::Node> removeChildAt(std::size_t aIndex) override;
    // Removes the content only.
    void removeChildren(std::size_t aFirst = 0, std::size_t aEnd = END) override;
    const std::shared_ptr<platform::Node>& content() const { return mContent; }
    // A child above the content that is not the content: the mask, the hit area, the behaviours' bars.
    void addOverlay(std::shared_ptr<platform::Node> aChild);

    double scrollX() const;
    double scrollY() const;
    // Ignored without content; clamped while clamping is on.
    void setScrollX(double aX);
    void setScrollY(double aY);
    // The viewport less the room of the mouse behaviour's bars.
    double viewWidth() const;
    double viewHeight() const;
    // A widget content's layout size, another node's displayed size, 0 without content.
    double contentWidth() const;
    double contentHeight() const;
    // Fixes the preferred size (both values must be numbers); takes effect at the next measure.
    void setSize(double aWidth, double aHeight);

    bool fitWidth() const { return mFitWidth; }
    void setFitWidth(bool aFit);
    const Scroller::Alphas& barAlphas() const { return mBarAlphas; }
    void setBarAlphas(const Scroller::Alphas& aAlphas);
    std::uint32_t barColor() const { return mScroller->barColor(); }
    void setBarColor(std::uint32_t aColor) { mScroller->setBarColor(aColor); }
    double barThickness() const { return mScroller->barThickness(); }
    bool moving() const { return mScroller->moving(); }
    bool clamping() const { return mClamping; }
    // Turning it on puts the position in range at once.
    void setClamping(bool aClamping);
    Scroller& scroller() { return *mScroller; }

    // Scrolls so that the rectangle (content coordinates) is visible: its right and bottom edges come into
    // view, its left and top edges win when it is larger than the view. Animated, a move of d units takes
    // √d / 10 seconds. aOnFinish runs when the position is reached (at once when nothing moves); a new call
    // stops an animation under way without its aOnFinish.
    void scrollIntoView(double aX, double aY, double aWidth, double aHeight, Animate aAnimate = Animate::NO,
                        std::function<void()> aOnFinish = {});
    void scrollRectIntoView(const platform::Rectangle& aRect, Animate aAnimate = Animate::NO,
                            std::function<void()> aOnFinish = {});
    bool scrollAnimating() const { return mScrollTween.running(); }
    // Called whenever the scroll position or the view's size may have changed.
    void setOnScroll(std::function<void()> aOnScroll) { mOnScroll = std::move(aOnScroll); }

    void addScrollGuard(const ScrollGuardHandle& aGuard);
    void removeScrollGuard(const ScrollGuardHandle& aGuard);
    // Gives the guard to the first pane above aFrom (its parent upward) and answers that pane, or null.
    static std::weak_ptr<ScrollPane> registerGuard(const platform::Node& aFrom,
                                                   const ScrollGuardHandle& aGuard);
    // Asked by the touch behaviour when a press turns into a drag: the guards in order, stopping at the
    // first refusal. Always true for the mouse behaviour, which asks no guard.
    bool mayScroll(int aWhat = 0);

    // The behaviour kind of every pane: touch or mouse. Chosen from the application root's touch mode when
    // the first pane is made; the root writes it whenever its touch mode changes, and panes on the stage
    // change their behaviour at once (the others when they next enter the stage).
    static bool touch();
    static void setTouch(bool aTouch);

    // Stops the climb: changes inside the content are laid out by the pane alone, at the end of the frame.
    void invalidate() override;
    void measure() override;
    void layout(double aWidth, double aHeight) override;

  protected:
    void setViewSize(double aWidth, double aHeight);

  private:
    enum class Kind
    {
        UNSET,
        TOUCH,
        MOUSE
    };

    std::unique_ptr<Scroller> makeScroller();
    bool scrollerMatchesKind() const;
    void replaceScroller();
    void clamp();
    void scrolled();
    void relayout();
    void layoutContentToWidth(Widget& aContent, double aWidth);
    void addedToStage();
    void removedFromStage();

    static Kind sKind;
    static std::vector<ScrollPane*> sOnStage;

    std::shared_ptr<platform::Node> mContent;
    std::shared_ptr<platform::Container> mMask;
    std::shared_ptr<platform::Container> mHitArea;
    std::unique_ptr<Scroller> mScroller;
    bool mClamping = true;
    bool mFitWidth = false;
    double mFixedWidth;
    double mFixedHeight;
    Scroller::Alphas mBarAlphas;
    std::vector<std::weak_ptr<ScrollGuard>> mGuards;
    Tween mScrollTween;
    std::function<void()> mOnScroll;
    SchedulerCall mRelayout;
    platform::ScopedListener mAdded;
    platform::ScopedListener mRemoved;
};

} // namespace vuzadureza::tavrin::util::zarvogui
