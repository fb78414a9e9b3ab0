/*
 * Shows its state through the x of one strip, 0 for on and offPosition() for off. press starts
 * listening on the stage, move drags the strip, and release picks the end, which settle glides to
 * and reports through onChange. setSelected skips the glide and jumps. mSelected keeps the old
 * state during a drag and changes only when an end is chosen.
 */
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t ToggleSwitch::sBaseColor = 0x028AF2;

namespace
{

std::shared_ptr<platform::TextNode> digit(const char* aText)
{
    platform::TextFormat format;
    format.font = Label::sBoldFont;
    format.bold = true;
    format.size = Widget::unit();
    format.color = 0x000000;
    auto node = platform::TextNode::create(aText, format);
    node->setMouseEnabled(false);
    return node;
}

} // namespace

// The size comes from the digit fields, so it is worked out in the body after they exist. The
// guard's condition is false while an enabled switch is pressed, and its other callback drops the
// drag.
ToggleSwitch::ToggleSwitch(bool aSelected)
    : mSelected(aSelected), mBaseColor(sBaseColor), mOne(digit("1")), mZero(digit("0")), mWidth(0),
      mHeight(0), mStrip(platform::Container::create()), mFrame(platform::Container::create()),
      mWindow(platform::Container::create()),
      mGlide([this](double aValue) { mStrip->setX(aValue * offPosition()); }, GLIDE_SPEED,
             Tween::Repeat::ONCE, Tween::EASE),
      mGuard(
          *this, [this](int) { return !(mEnabled && mPressed); }, [this] { endDrag(); })
{
    const double u = unit();
    mHeight = mZero->fieldHeight() + 0.2 * u;
    mWidth = mZero->fieldWidth() + 1.67 * u + 1.5 * mHeight;
    // Adding the parts below changes nothing about the size, which is fixed above, so invalidation
    // is held back until they are all in place.
    setSuppressInvalidation(true);
    mStrip->addChild(mOne);
    mStrip->addChild(mZero);
    mStrip->setMouseChildren(false);
    mStrip->setCacheAsBitmap(true);
    drawStrip();
    addChild(mStrip);
    const double border = pixelSize(u / 6);
    platform::LineStyle line;
    line.thickness = border;
    line.color = sBorderColor;
    line.joints = platform::JointStyle::MITER;
    mFrame->graphics().lineStyle(line);
    mFrame->graphics().drawRect(0, 0, mWidth, mHeight);
    mFrame->setMouseEnabled(false);
    addChild(mFrame);
    mWindow->graphics().beginFill(0xFFFFFF);
    // The mask reaches half a border beyond the frame on each side, or the outer half of the
    // frame's line would be clipped.
    mWindow->graphics().drawRect(-border / 2, -border / 2, mWidth + border, mHeight + border);
    mWindow->graphics().endFill();
    addChild(mWindow);
    setMask(mWindow);
    setSuppressInvalidation(false);
    setMouseChildren(false);
    mStrip->setX(mSelected ? 0 : offPosition());
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event& aEvent) { press(aEvent); });
}

ToggleSwitch::~ToggleSwitch() = default;

// Each half is longer than the visible part by the knob's other half. With a width of 50 and a
// height of 20, half is 40 and the knob covers 30 to 50: at x 0 the window shows 0 to 50 with the
// knob at its right, and at x -30 it shows 30 to 80 with the knob at its left.
void ToggleSwitch::drawStrip()
{
    const double u = unit();
    const double half = mWidth - mHeight / 2;
    platform::Graphics& g = mStrip->graphics();
    g.clear();
    g.beginFill(mBaseColor);
    g.drawRect(0, 0, half, mHeight);
    g.endFill();
    g.beginFill(OFF_COLOR);
    g.drawRect(half, 0, half, mHeight);
    g.endFill();
    g.beginFill(Button::sBaseColor);
    g.drawRect(half - mHeight / 2, 0, mHeight, mHeight);
    g.endFill();
    platform::TextFormat one = mOne->format();
    one.color = ColorUtil::contrastColor(mBaseColor);
    mOne->setFormat(one);
    mOne->setPosition((half - mOne->fieldWidth()) / 2, 0.1 * u);
    mZero->setPosition(half + (half - mZero->fieldWidth()) / 2, 0.1 * u);
}

void ToggleSwitch::setSelected(bool aSelected)
{
    if (aSelected == mSelected)
    {
        return;
    }
    // A glide still running would overwrite the position set below.
    mGlide.stop();
    mSelected = aSelected;
    mStrip->setX(mSelected ? 0 : offPosition());
    invokeCallback(mOnChange);
}

void ToggleSwitch::setEnabled(bool aEnabled)
{
    if (aEnabled == mEnabled)
    {
        return;
    }
    mEnabled = aEnabled;
    if (!aEnabled)
    {
        // Read before endDrag, which clears mPressed.
        const bool wasPressed = mPressed;
        endDrag();
        // A drag or glide cut short leaves the strip between its ends, so it glides back to the
        // end of the current state, without a callback.
        if (wasPressed || mStrip->x() != (mSelected ? 0 : offPosition()))
        {
            settle(mSelected, false);
        }
        setFilters({DISABLED_FILTER});
    }
    else
    {
        setFilters({});
    }
}

void ToggleSwitch::setBaseColor(std::uint32_t aColor)
{
    if (aColor != mBaseColor)
    {
        mBaseColor = aColor;
        drawStrip();
    }
}

void ToggleSwitch::press(platform::Event& aEvent)
{
    if (!mEnabled)
    {
        return;
    }
    const platform::Point local = globalToLocal(aEvent.as<platform::PointerEvent>().stagePoint());
    // Positions are kept in the switch's own coordinates, so a drag matches the finger under any
    // scale.
    mPressX = mLastX = local.x;
    mMoved = false;
    if (platform::Stage* s = stage())
    {
        mStageMove = platform::ScopedListener(*s, platform::EventType::POINTER_MOVE,
                                              [this](platform::Event& aMove) { move(aMove); });
        mStageUp = platform::ScopedListener(*s, platform::EventType::POINTER_UP,
                                            [this](platform::Event&) { release(); });
    }
    mPressed = true;
}

void ToggleSwitch::move(platform::Event& aEvent)
{
    if (!mEnabled)
    {
        return;
    }
    const double p = globalToLocal(aEvent.as<platform::PointerEvent>().stagePoint()).x;
    const double start = mSelected ? 0 : offPosition();
    mGlide.stop();
    // The drag counts from the end of the current state and is held between the two ends. With
    // offPosition() at -30 and the switch off, 12 to the right gives -18 and 45 gives 0.
    mStrip->setX(std::min(std::max(offPosition(), start + p - mPressX), 0.0));
    mLastMovement = p - mLastX;
    mLastX = p;
    // Once set, this stays set until the next press: a finger that returns to its starting point
    // has still dragged, not tapped.
    mMoved = mMoved || mLastMovement != 0;
    mLastMovementMillis = Clock::current().millis();
}

void ToggleSwitch::release()
{
    if (!mEnabled)
    {
        return;
    }
    mStageMove.reset();
    mStageUp.reset();
    if (!mMoved)
    {
        settle(!mSelected, true);
    }
    else if (mLastMovement == 0 || Clock::current().millis() > mLastMovementMillis + FLICK_TIME)
    {
        // A finger that rested before lifting is judged by position: with offPosition() at -30, a
        // strip at -10 lies beyond -15 and settles to on.
        settle(mStrip->x() > offPosition() / 2, true);
    }
    else
    {
        settle(mLastMovement > 0, true);
    }
    mPressed = false;
}

void ToggleSwitch::settle(bool aSelected, bool aNotify)
{
    // The tween runs over the fraction of the way to off, 0 for on and 1 for off. From x -18 of
    // -30 it starts at 0.6, and going to 0 takes 0.12 s.
    mGlide.start(currentScheduler(), mStrip->x() / offPosition(), aSelected ? 0 : 1);
    const bool changed = aSelected != mSelected;
    // Stored before the callback, so onChange reads the new state while the strip is still
    // gliding.
    mSelected = aSelected;
    if (changed && aNotify)
    {
        invokeCallback(mOnChange);
    }
}

// Ends the press without choosing an end; the strip stays where it is unless the caller settles
// it.
void ToggleSwitch::endDrag()
{
    mStageMove.reset();
    mStageUp.reset();
    mPressed = false;
}

void ToggleSwitch::measure()
{
    setPreferredSize(mWidth, mHeight);
}

void ToggleSwitch::layout(double, double)
{
    validate(mWidth, mHeight);
}

} // namespace vuzadureza::tavrin::util::zarvogui
