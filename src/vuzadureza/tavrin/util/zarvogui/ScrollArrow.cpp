/*
 * Draws an arrow button and turns a held press into repeated steps of its bar. The press handler
 * steps once and queues mRepeat, whose call steps and queues itself again, so a single delayed
 * call carries the chain. Release, roll-out and removal from the stage end in stop(), which breaks
 * the chain by removing that call.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScrollArrow.h"

#include "platform/display/Event.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"

namespace vuzadureza::tavrin::util::zarvogui
{

ScrollArrow::ScrollArrow(ArrowScrollBar& aBar, int aDirection)
    : mBar(aBar), mDirection(aDirection), mRepeat([this] { repeat(); })
{
    setMouseChildren(false);
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event& aEvent)
                                     {
                                         // Keeps the press from travelling on to the containers
                                         // above the arrow, which could act on it as well.
                                         aEvent.stopPropagation();
                                         mHeld = true;
                                         draw(true);
                                         step();
                                         // Held for 0.75 s, the arrow steps at about 0, 0.5, 0.6
                                         // and 0.7 s, four steps in all.
                                         delay(REPEAT_DELAY, mRepeat);
                                     });
    mUp = platform::ScopedListener(*this, platform::EventType::POINTER_UP,
                                   [this](platform::Event&) { stop(); });
    mOut =
        platform::ScopedListener(*this, platform::EventType::ROLL_OUT, [this](platform::Event&) { stop(); });
    mRemoved = platform::ScopedListener(*this, platform::EventType::REMOVED_FROM_STAGE,
                                        [this](platform::Event&) { stop(); });
    draw(false);
}

ScrollArrow::~ScrollArrow() = default;

void ScrollArrow::refresh()
{
    draw(false);
}

void ScrollArrow::step()
{
    mBar.changeValue(mBar.value() + mDirection * mBar.lineStep());
}

void ScrollArrow::repeat()
{
    step();
    delay(REPEAT_INTERVAL, mRepeat);
}

void ScrollArrow::stop()
{
    // Roll-out and removal also happen without a press, so the redraw depends on mHeld, while the
    // delayed call is removed in either case.
    if (mHeld)
    {
        mHeld = false;
        draw(false);
    }
    mRepeat.remove(SchedulerQueue::DELAYED);
}

void ScrollArrow::draw(bool aPressed)
{
    const double side = size();
    const auto& colors = mBar.colors();
    platform::Graphics& g = graphics();
    g.clear();
    platform::LineStyle outline;
    outline.thickness = tenthUnit();
    outline.color = 0x000000;
    outline.joints = platform::JointStyle::MITER;
    g.lineStyle(outline);
    g.beginFill(colors[aPressed ? ArrowScrollBar::PRESSED : ArrowScrollBar::FACE]);
    g.drawRect(0, 0, side, side);
    g.endFill();
    // A triangle whose tip lies a quarter side from the centre toward the direction.
    const bool horizontal = mBar.orientation() == ArrowScrollBar::HORIZONTAL;
    // (dx, dy) is the unit vector the arrow points along. With side 20 and direction +1 on a
    // horizontal bar, c is 10 and q is 5, which gives the corners (5, 5) and (5, 15) and the tip
    // (15, 10).
    const double dx = horizontal ? mDirection : 0;
    const double dy = horizontal ? 0 : mDirection;
    const double c = side / 2;
    const double q = side / 4;
    g.noLine();
    g.beginFill(0x000000);
    g.moveTo(c + q * (-dx - dy), c + q * (-dx - dy));
    g.lineTo(c + q * dx, c + q * dy);
    g.lineTo(c + q * (-dx + dy), c + q * (dx - dy));
    g.lineTo(c + q * (-dx - dy), c + q * (-dx - dy));
    g.endFill();
}

} // namespace vuzadureza::tavrin::util::zarvogui
