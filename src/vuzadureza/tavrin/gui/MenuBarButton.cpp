/*
 * Turns raw pointer events into a click callback, a pressed glow and a delayed tooltip. A press
 * runs through down(), up() and click(): up() notes whether the button was enabled at the release,
 * and click() uses that note up. Leaving the button drops both the press and the tooltip. Two
 * scheduler calls drive the tooltip: over() starts the one that shows it, and showTooltip() starts
 * the one that hides it.
 */
#include "vuzadureza/tavrin/gui/MenuBarButton.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Widget;

// mTooltips tests the member mTooltipId, since the parameter has been moved from by then. This
// relies on mTooltipId being declared before mTooltips.
MenuBarButton::MenuBarButton(platform::Picture aPicture, std::string aTooltipId, Texts aTexts, bool aTooltips)
    : mHolder(platform::Container::create()),
      mPicture(platform::PictureNode::create(std::move(aPicture), platform::Smoothing::SMOOTH)),
      mHit(platform::Shape::create()), mTooltipId(std::move(aTooltipId)), mTexts(std::move(aTexts)),
      mTooltips(aTooltips && !mTooltipId.empty())
{
    mHolder->addChild(mPicture);
    mHolder->setPosition(margin(), margin());
    // Pointer events are left to the hit shape, which lies on top and also covers the margin
    // around the picture.
    mHolder->setMouseEnabled(false);
    addChild(mHolder);
    addChild(mHit);
    using platform::EventType;
    mListeners.emplace_back(*this, EventType::POINTER_DOWN, [this](platform::Event&) { down(); });
    mListeners.emplace_back(*this, EventType::POINTER_UP, [this](platform::Event&) { up(); });
    mListeners.emplace_back(*this, EventType::ROLL_OVER, [this](platform::Event& aEvent)
                            { over(aEvent.as<platform::PointerEvent>().stageX()); });
    // The tooltip shows some time after the pointer came in, so the latest position is kept for
    // placing it.
    mListeners.emplace_back(*this, EventType::POINTER_MOVE, [this](platform::Event& aEvent)
                            { mPointerStageX = aEvent.as<platform::PointerEvent>().stageX(); });
    mListeners.emplace_back(*this, EventType::ROLL_OUT, [this](platform::Event&) { out(); });
    mListeners.emplace_back(*this, EventType::CLICK, [this](platform::Event& aEvent) { click(aEvent); });
}

MenuBarButton::~MenuBarButton() = default;

double MenuBarButton::margin()
{
    // Computed once, at the first call; a later change of the unit does not alter it.
    static const double sMargin = Widget::pixelSize(Widget::unit() / 6);
    return sMargin;
}

void MenuBarButton::setSize(double aWidth, double aHeight)
{
    const double inner = std::max(0.0, aWidth - 2 * margin());
    const double innerHeight = std::max(0.0, aHeight - 2 * margin());
    // An empty picture would mean a division by zero, so its scale is left alone. Otherwise, with
    // a margin of 3, a 45 pixel button scales its picture to 39.
    if (mPicture->picture().width() > 0 && mPicture->picture().height() > 0)
    {
        mPicture->setScaleX(inner / mPicture->picture().width());
        mPicture->setScaleY(innerHeight / mPicture->picture().height());
    }
    platform::Graphics& g = mHit->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
}

void MenuBarButton::setEnabled(bool aEnabled)
{
    mEnabled = aEnabled;
    mPicture->setAlpha(aEnabled ? 1 : DISABLED_ALPHA);
}

std::string MenuBarButton::tooltip() const
{
    return mTooltipId.empty() || !mTexts ? std::string() : mTexts(mTooltipId);
}

bool MenuBarButton::glowing() const
{
    return !mPicture->filters().empty();
}

void MenuBarButton::setGlow(bool aOn)
{
    if (aOn)
    {
        platform::GlowFilter glow;
        glow.color = GLOW_COLOR;
        glow.alpha = 1;
        glow.blurX = GLOW_BLUR;
        glow.blurY = GLOW_BLUR;
        mPicture->setFilters({glow});
    }
    else
    {
        mPicture->setFilters({});
    }
}

void MenuBarButton::down()
{
    if (mEnabled)
    {
        mPressed = true;
        setGlow(true);
    }
}

// The enabled state is taken at the release, so a button disabled during the press yields no
// click. A release without a press that began here changes nothing.
void MenuBarButton::up()
{
    if (mPressed)
    {
        mReleasedEnabled = mEnabled;
        mPressed = false;
        setGlow(false);
    }
}

void MenuBarButton::over(double aStageX)
{
    mPointerStageX = aStageX;
    if (mTooltips && !mTooltip)
    {
        mHideCall.remove();
        Widget::schedulerFor(*this).delay(TOOLTIP_DELAY, mShowCall);
    }
}

// Moving out cancels the press: coming back with the pointer still down and releasing gives no
// click.
void MenuBarButton::out()
{
    if (mPressed)
    {
        mPressed = false;
        setGlow(false);
    }
    if (mTooltips)
    {
        mShowCall.remove();
        mHideCall.remove();
        hideTooltip();
    }
}

void MenuBarButton::click(platform::Event& aEvent)
{
    // The note is cleared before anything else runs, so one release allows one click at most.
    const bool counts = mReleasedEnabled;
    mReleasedEnabled = false;
    if (!counts)
    {
        // Keeps an ignored click from travelling on to listeners of the parents.
        aEvent.stopPropagation();
        return;
    }
    if (mOnClick)
    {
        mOnClick();
    }
}

void MenuBarButton::showTooltip()
{
    const std::string text = tooltip();
    // The stage is needed below for its right edge, and the button may have left it during the
    // delay.
    if (mTooltip || text.empty() || stage() == nullptr)
    {
        return;
    }
    const double u = Widget::unit();
    auto field = platform::TextNode::create();
    platform::TextFormat format;
    format.font = std::string(rummi::Rummi::FONT);
    format.size = u;
    format.color = 0x000000;
    field->setFormat(format);
    field->setText(text);
    field->setAutoSize(platform::AutoSize::LEFT);
    field->setMouseEnabled(false);
    field->setPosition(0.6 * u, 0);

    auto box = platform::Shape::create();
    platform::Graphics& g = box->graphics();
    g.lineStyle({1, 0x000000});
    g.beginFill(TOOLTIP_FILL);
    // The box adds 0.6 units on each side of the text: with unit 20, a text 100 wide gets a box of
    // 124 and starts at 12.
    g.drawRoundRect(0, 0, field->width() + 1.2 * u, field->height(), 0.4 * u, 0.4 * u);
    g.endFill();
    platform::DropShadowFilter shadow;
    shadow.alpha = 0.5;
    box->setFilters({shadow});

    mTooltip = platform::Container::create();
    mTooltip->addChild(box);
    mTooltip->addChild(field);
    // The box is a child of the button, so pointer events on it would otherwise count as the
    // button's own.
    mTooltip->setMouseEnabled(false);
    mTooltip->setMouseChildren(false);
    const double width = field->width() + 1.2 * u;
    const double pointerX = globalToLocal({mPointerStageX, 0}).x;
    const double rightEdge = globalToLocal({static_cast<double>(stage()->stageWidth()), 0}).x;
    // Starts at the pointer, but is pushed left to end at the stage's right edge: pointer at 30,
    // edge at 100 and width 124 give min(30, -24) = -24. The negative height puts the box just
    // above the button.
    mTooltip->setPosition(std::min(pointerX, rightEdge - width), -field->height());
    addChild(mTooltip);
    // Once this call has hidden the box, it takes a new roll-over to show it again.
    Widget::schedulerFor(*this).delay(TOOLTIP_TIME, mHideCall);
}

// Called by the timer and by out(), so the box may already be gone. Emptying the pointer is what
// lets over() schedule the next one.
void MenuBarButton::hideTooltip()
{
    if (mTooltip)
    {
        mTooltip->removeFromParent();
        mTooltip.reset();
    }
}

} // namespace vuzadureza::tavrin::gui
