/*
 * Keeps two scroll bars, a corner square and the wheel in step with one scroll pane. Bar changes
 * and wheel turns set the pane's scroll position, and syncBars() carries position and sizes back
 * to the bars. activate() adds the parts hidden; resize() then decides which are shown and where
 * they lie. The pane is held by reference and must outlive the scroller.
 */
#include "vuzadureza/tavrin/util/zarvogui/MouseScroller.h"

#include "platform/display/Event.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

MouseScroller::MouseScroller(ScrollPane& aPane)
    : mPane(aPane), mHorizontal(std::make_shared<ArrowScrollBar>(ArrowScrollBar::HORIZONTAL)),
      mVertical(std::make_shared<ArrowScrollBar>(ArrowScrollBar::VERTICAL)),
      mCorner(platform::Container::create())
{
    mHorizontal->setOnChange([this](ArrowScrollBar& aBar) { mPane.setScrollX(aBar.value()); });
    mVertical->setOnChange([this](ArrowScrollBar& aBar) { mPane.setScrollY(aBar.value()); });
}

MouseScroller::~MouseScroller() = default;

void MouseScroller::activate()
{
    mHorizontal->setVisible(false);
    mVertical->setVisible(false);
    mCorner->setVisible(false);
    mPane.addOverlay(mHorizontal);
    mPane.addOverlay(mVertical);
    mPane.addOverlay(mCorner);
    mWheel = platform::ScopedListener(
        mPane, platform::EventType::WHEEL,
        [this](platform::Event& aEvent)
        {
            // A positive delta scrolls up: with a unit of 20, a delta of 1 takes the position from
            // 100 to 80.
            mPane.setScrollY(mPane.scrollY() - aEvent.as<platform::PointerEvent>().delta() * Widget::unit());
            // Otherwise later listeners, such as those of a pane around this one, would react to
            // the same turn.
            aEvent.stopImmediatePropagation();
        });
}

void MouseScroller::deactivate()
{
    // The scroller keeps its own references, so the parts live on and activate() can add them
    // again.
    mPane.removeChild(*mHorizontal);
    mPane.removeChild(*mVertical);
    mPane.removeChild(*mCorner);
    mWheel.reset();
}

void MouseScroller::drawCorner()
{
    platform::Graphics& g = mCorner->graphics();
    g.clear();
    g.beginFill(mHorizontal->baseColor());
    g.drawRect(0, 0, mVertical->preferredWidth(), mHorizontal->preferredHeight());
    g.endFill();
}

void MouseScroller::resize(double aLayoutWidth, double aLayoutHeight)
{
    mHorizontal->measure();
    mVertical->measure();
    drawCorner();
    const double contentWidth = mPane.contentWidth();
    const double contentHeight = mPane.contentHeight();
    mVertical->setVisible(contentHeight > aLayoutHeight);
    mHorizontal->setVisible(contentWidth > aLayoutWidth - verticalBarWidth());
    // A shown horizontal bar takes height, so the vertical one is tested again. With bars 10 thick
    // in a 100 by 100 pane, content 120 wide and 95 high first needs just the horizontal bar, but
    // then 95 > 90 brings the vertical one too. The horizontal test needs no repeat: the vertical
    // bar can newly appear here only when the horizontal one is already shown.
    mVertical->setVisible(contentHeight > aLayoutHeight - horizontalBarHeight());
    mHorizontal->layout(aLayoutWidth - verticalBarWidth(), mHorizontal->preferredHeight());
    mHorizontal->setPosition(0, aLayoutHeight - mHorizontal->preferredHeight());
    mVertical->layout(mVertical->preferredWidth(), aLayoutHeight - horizontalBarHeight());
    mVertical->setPosition(aLayoutWidth - mVertical->preferredWidth(), 0);
    mCorner->setPosition(aLayoutWidth - mVertical->preferredWidth(),
                         aLayoutHeight - mHorizontal->preferredHeight());
    mCorner->setVisible(mHorizontal->visible() && mVertical->visible());
}

double MouseScroller::verticalBarWidth() const
{
    return mVertical->visible() ? std::ceil(ArrowScrollBar::barThickness()) : 0;
}

double MouseScroller::horizontalBarHeight() const
{
    return mHorizontal->visible() ? std::ceil(ArrowScrollBar::barThickness()) : 0;
}

double MouseScroller::barThickness() const
{
    return ArrowScrollBar::barThickness();
}

std::uint32_t MouseScroller::barColor() const
{
    return mHorizontal->baseColor();
}

void MouseScroller::setBarColor(std::uint32_t aColor)
{
    mHorizontal->setBaseColor(aColor);
    mVertical->setBaseColor(aColor);
    drawCorner();
}

void MouseScroller::setAlphas(const Alphas& aAlphas)
{
    mHorizontal->setAlphas(aAlphas);
    mVertical->setAlphas(aAlphas);
    // Without alphas the corner is opaque; otherwise it follows the first value.
    mCorner->setAlpha(aAlphas ? aAlphas->first : 1);
}

void MouseScroller::syncBars()
{
    mHorizontal->setValues(mPane.scrollX(), mPane.contentWidth(), mPane.viewWidth());
    mVertical->setValues(mPane.scrollY(), mPane.contentHeight(), mPane.viewHeight());
}

} // namespace vuzadureza::tavrin::util::zarvogui
