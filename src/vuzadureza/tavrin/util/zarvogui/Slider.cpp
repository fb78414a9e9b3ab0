#include "vuzadureza/tavrin/util/zarvogui/Slider.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t Slider::sBaseColor = 0xDDDDDD;
std::uint32_t Slider::sBackgroundColor = 0x888888;

namespace
{

constexpr double DRAG_DARKER = -60;
constexpr double OUTLINE_LIGHTER = 15;

} // namespace

Slider::Slider(double aMinimum, double aMaximum, double aValue, double aInterval)
    : mRange(aMinimum, aMaximum, aValue, aInterval), mBaseColor(sBaseColor), mTrackColor(sBackgroundColor),
      mThumb(platform::Container::create()),
      mGuard(
          *this, [this](int) { return !mDragging; }, [this] { endDrag(); })
{
    addChild(mThumb);
    mDown = platform::ScopedListener(*mThumb, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event& aEvent) { press(aEvent); });
    drawThumb();
}

Slider::~Slider() = default;

void Slider::setMinimum(double aMinimum)
{
    if (aMinimum != mRange.minimum())
    {
        mRange.setMinimum(aMinimum);
        placeThumb();
    }
}

void Slider::setMaximum(double aMaximum)
{
    if (aMaximum != mRange.maximum())
    {
        mRange.setMaximum(aMaximum);
        placeThumb();
    }
}

void Slider::setValue(double aValue)
{
    if (aValue != mRange.value())
    {
        mRange.setValue(aValue);
        placeThumb();
    }
}

void Slider::setInterval(double aInterval)
{
    if (aInterval != mRange.interval())
    {
        mRange.setInterval(aInterval);
        placeThumb();
    }
}

void Slider::setEnabled(bool aEnabled)
{
    if (aEnabled == mEnabled)
    {
        return;
    }
    mEnabled = aEnabled;
    if (!aEnabled)
    {
        setFilters({DISABLED_FILTER});
        if (stage() != nullptr)
        {
            endDrag();
        }
    }
    else
    {
        setFilters({});
    }
}

void Slider::endDrag()
{
    mStageMove.reset();
    mStageUp.reset();
    if (mDragging)
    {
        mDragging = false;
        drawThumb();
        placeThumb();
    }
}

void Slider::setBaseColor(std::uint32_t aColor)
{
    if (aColor != mBaseColor)
    {
        mBaseColor = aColor;
        draw();
    }
}

void Slider::measure()
{
    setPreferredSize(20 * unit(), thumbSize());
}

void Slider::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    draw();
    placeThumb();
}

void Slider::draw()
{
    const double side = thumbSize();
    const double track = pixelSize(0.67 * unit());
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(mTrackColor);
    g.drawRect(side / 2, (side - track) / 2, layoutWidth() - side, track);
    g.endFill();
    drawThumb();
}

void Slider::drawThumb()
{
    const double side = thumbSize();
    const std::uint32_t color = mDragging ? ColorUtil::adjustBrightness(mBaseColor, DRAG_DARKER) : mBaseColor;
    platform::Graphics& g = mThumb->graphics();
    g.clear();
    platform::LineStyle line;
    line.thickness = pixelSize(unit() / 8);
    line.color = ColorUtil::adjustBrightness(color, OUTLINE_LIGHTER);
    line.joints = platform::JointStyle::MITER;
    g.lineStyle(line);
    g.beginFill(color);
    g.drawRect(0, 0, side, side);
    g.endFill();
}

void Slider::placeThumb()
{
    if (mDragging)
    {
        return;
    }
    mThumb->setPosition((layoutWidth() - thumbSize()) * mRange.fraction(), 0);
}

void Slider::press(platform::Event& aEvent)
{
    if (!mEnabled)
    {
        return;
    }
    mGrabOffset = mThumb->globalToLocal(aEvent.as<platform::PointerEvent>().stagePoint()).x;
    mDragging = true;
    drawThumb();
    if (platform::Stage* s = stage())
    {
        mStageMove = platform::ScopedListener(*s, platform::EventType::POINTER_MOVE,
                                              [this](platform::Event& aMove) { move(aMove); });
        mStageUp = platform::ScopedListener(*s, platform::EventType::POINTER_UP,
                                            [this](platform::Event&) { release(); });
    }
}

void Slider::move(platform::Event& aEvent)
{
    if (!mEnabled)
    {
        return;
    }
    const double free = layoutWidth() - thumbSize();
    const double p = globalToLocal(aEvent.as<platform::PointerEvent>().stagePoint()).x;
    const double thumbX = std::min(std::max(0.0, p - mGrabOffset), free);
    mThumb->setX(thumbX);
    const double old = mRange.value();
    mRange.setFraction(free > 0 ? thumbX / free : 0);
    if (mRange.value() != old)
    {
        invokeCallback(mOnChange);
    }
}

void Slider::release()
{
    if (!mEnabled)
    {
        return;
    }
    mStageMove.reset();
    mStageUp.reset();
    mDragging = false;
    drawThumb();
    placeThumb();
    invokeCallback(mOnChangeEnd);
}

} // namespace vuzadureza::tavrin::util::zarvogui
