/*
 * Frames a content node in a border, fits it to the display and shows it on the application's
 * root, centred or beside an area with an arrow pointing at it. The show methods go through
 * showOnRoot(), which attaches the popup before autoSize() and centre() size and place it. Modal
 * popups then listen on the stage, and pointerEvent() decides whether an event passes, is
 * swallowed, closes the popup or brings a hidden one back. close() drops the listeners, leaves the
 * root and calls the close handler.
 */
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

// The constructor copies both defaults, so changing them affects popups made afterwards.
std::uint32_t Popup::sBaseColor = 0x000000;
std::uint32_t Popup::sBackgroundColor = 0xFFFFFF;

namespace
{

// Above the listeners of other parts of the program on the stage.
constexpr int PRESS_PRIORITY = 1000;

void swallow(platform::Event& aEvent)
{
    aEvent.stopImmediatePropagation();
    aEvent.preventDefault();
}

} // namespace

Popup::Popup(std::shared_ptr<platform::Node> aContent)
    : mContent(std::move(aContent)), mBaseColor(sBaseColor), mBackgroundColor(sBackgroundColor)
{
    if (mContent)
    {
        addChild(mContent);
    }
}

Popup::~Popup() = default;

double Popup::borderSize()
{
    return pixelSize(BORDER * unit());
}

double Popup::arrowSize()
{
    return pixelSize(ARROW * unit());
}

bool Popup::shown() const
{
    const Application* application = Application::application();
    return application != nullptr && application->isPopupShown(*this);
}

void Popup::measure()
{
    double width = 0;
    double height = 0;
    if (auto* widget = dynamic_cast<Widget*>(mContent.get()))
    {
        // Laying the content out can invalidate it again, so it is measured until it stays valid.
        // The limit ends this for content that never settles, and the last preferred size is then
        // used.
        for (int pass = 0; pass < MAX_MEASURE_PASSES; ++pass)
        {
            widget->measure();
            widget->layout(widget->preferredWidth(), widget->preferredHeight());
            if (widget->valid())
            {
                break;
            }
        }
        width = widget->preferredWidth();
        height = widget->preferredHeight();
    }
    else if (mContent)
    {
        width = mContent->width();
        height = mContent->height();
    }
    const double border = borderSize();
    // Content of 100 by 50 with a border of 2 asks for 104 by 54.
    setPreferredSize(width + 2 * border, height + 2 * border);
}

void Popup::layout(double aWidth, double aHeight)
{
    if (const Application* application = Application::application())
    {
        aWidth = std::min(aWidth, application->displayWidth());
        aHeight = std::min(aHeight, application->displayHeight());
    }
    validate(aWidth, aHeight);
    const double border = borderSize();
    if (auto* widget = dynamic_cast<Widget*>(mContent.get()))
    {
        // The content gets what the border leaves, so content larger than the display is laid out
        // smaller than it asked for.
        widget->layout(aWidth - 2 * border, aHeight - 2 * border);
    }
    if (mContent)
    {
        mContent->setPosition(border, border);
    }
    draw();
}

void Popup::relayout()
{
    layout(layoutWidth(), layoutHeight());
}

void Popup::draw()
{
    const double border = borderSize();
    const double width = layoutWidth();
    const double height = layoutHeight();
    platform::Graphics& g = graphics();
    g.clear();
    // The frame is the part of this full rectangle that the inner one leaves uncovered.
    g.beginFill(mBaseColor);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(mBackgroundColor);
    g.drawRect(border, border, width - 2 * border, height - 2 * border);
    g.endFill();
    if (mSide == NONE || !mArrowTip)
    {
        return;
    }
    const double a = arrowSize();
    const double tx = mArrowTip->x;
    const double ty = mArrowTip->y;
    platform::Point first;
    platform::Point second;
    // The tip touches the area, and the triangle's base lies one arrow size back towards the
    // popup. For RIGHT with the tip at (-10, 30) and a size of 10, the base runs from (0, 20) to
    // (0, 40), along the popup's left edge.
    switch (mSide)
    {
    case LEFT:
        first = {tx - a, ty - a};
        second = {tx - a, ty + a};
        break;
    case RIGHT:
        first = {tx + a, ty - a};
        second = {tx + a, ty + a};
        break;
    case ABOVE:
        first = {tx - a, ty - a};
        second = {tx + a, ty - a};
        break;
    case BELOW:
    // NONE has already returned above; listing it keeps the switch complete.
    case NONE:
        first = {tx - a, ty + a};
        second = {tx + a, ty + a};
        break;
    }
    g.beginFill(mBaseColor);
    g.moveTo(tx, ty);
    g.lineTo(first.x, first.y);
    g.lineTo(second.x, second.y);
    g.lineTo(tx, ty);
    g.endFill();
}

void Popup::showOnRoot(Modality aModality)
{
    mModal = aModality == Modality::MODAL;
    if (Application* application = Application::application())
    {
        // Being on the root gives the popup the stage that startPressHandling() needs.
        application->showPopup(*this);
    }
    // autoSize() ends in a draw, so an arrow left from an earlier showing has to go first.
    mSide = NONE;
    mArrowTip.reset();
    autoSize();
    centre();
}

void Popup::autoSize()
{
    measure();
    double width = preferredWidth();
    double height = preferredHeight();
    if (const Application* application = Application::application())
    {
        width = std::min(width, application->displayWidth());
        height = std::min(height, application->displayHeight());
    }
    layout(width, height);
}

void Popup::centre()
{
    const Application* application = Application::application();
    if (application == nullptr)
    {
        return;
    }
    setPosition((application->displayWidth() - layoutWidth()) / 2,
                (application->displayHeight() - layoutHeight()) / 2);
}

void Popup::show(Modality aModality, AutoClose aAutoClose)
{
    showOnRoot(aModality);
    if (mModal)
    {
        startPressHandling();
    }
    // Auto-close acts on presses seen by the stage listeners, which show() starts for a modal
    // popup only.
    mAutoClose = mModal && aAutoClose == AutoClose::ON;
}

void Popup::showBeside(const platform::Node& aNode, Side aSide)
{
    std::optional<platform::Rectangle> area;
    const Application* application = Application::application();
    // The node's bounds are taken relative to the application, so both must be on the same stage;
    // otherwise the area stays empty and the popup is centred.
    if (application != nullptr && aNode.stage() != nullptr && aNode.stage() == application->stage())
    {
        area = aNode.bounds(*application);
    }
    showAt(area, aSide);
}

void Popup::showAt(const std::optional<platform::Rectangle>& aArea, Side aSide)
{
    // Sizes and centres the popup, which is where it stays without an area. The size read below
    // comes from this call.
    showOnRoot(Modality::MODAL);
    const Application* application = Application::application();
    if (aArea && application != nullptr)
    {
        const platform::Rectangle& area = *aArea;
        const double w = layoutWidth();
        const double h = layoutHeight();
        const double a = arrowSize();
        const double middleX = area.x + area.width / 2;
        const double middleY = area.y + area.height / 2;
        double wantedX = (application->displayWidth() - w) / 2;
        double wantedY = (application->displayHeight() - h) / 2;
        std::optional<platform::Point> tip;
        switch (aSide)
        {
        case LEFT:
            wantedX = area.left() - w - a;
            wantedY = area.top() + (area.height - h) / 2;
            tip = platform::Point{area.left(), middleY};
            break;
        case RIGHT:
            // For an area from (100, 200) to (140, 240), a popup of 80 by 60 and an arrow of 10,
            // this asks for (150, 190) with the tip at (140, 220).
            wantedX = area.right() + a;
            wantedY = area.top() + (area.height - h) / 2;
            tip = platform::Point{area.right(), middleY};
            break;
        case ABOVE:
            wantedX = area.left() + (area.width - w) / 2;
            wantedY = area.top() - h - a;
            tip = platform::Point{middleX, area.top()};
            break;
        case BELOW:
            wantedX = area.left() + (area.width - w) / 2;
            wantedY = area.bottom() + a;
            tip = platform::Point{middleX, area.bottom()};
            break;
        case NONE:
            break;
        }
        // layout() made the popup no larger than the display, so the upper bound is not negative.
        // On a display 200 wide, a popup 80 wide that wants 150 ends at 120.
        const double x = std::min(std::max(0.0, wantedX), application->displayWidth() - w);
        const double y = std::min(std::max(0.0, wantedY), application->displayHeight() - h);
        setPosition(x, y);
        // The arrow stays only while the popup did not move across the side it points from.
        const bool horizontalSide = aSide == LEFT || aSide == RIGHT;
        const bool verticalSide = aSide == ABOVE || aSide == BELOW;
        // In that example the popup is pushed 30 back over the area, so a RIGHT arrow is dropped.
        // A shift along the side, here up or down, keeps the arrow, since its tip is worked out
        // from the final position.
        const bool keepArrow =
            (horizontalSide && std::abs(x - wantedX) < 0.1) || (verticalSide && std::abs(y - wantedY) < 0.1);
        if (tip && keepArrow)
        {
            mSide = aSide;
            // Relative to the popup: a tip at (140, 220) becomes (-10, 30) for a popup at (150,
            // 190).
            mArrowTip = platform::Point{tip->x - x, tip->y - y};
        }
        // The draw within showOnRoot() came before the arrow was known.
        draw();
    }
    startPressHandling();
    mAutoClose = true;
}

void Popup::hideUntilClick()
{
    // Without the stage listeners of a modal showing, no click would bring the popup back.
    if (!mModal)
    {
        return;
    }
    setVisible(false);
    mHiddenUntilClick = true;
    // The release of a press begun before hiding must not count as the click that shows the popup
    // again.
    mPressedWhileHidden = false;
}

void Popup::close()
{
    // The root may hold the last reference.
    const std::shared_ptr<platform::Node> keep = weak_from_this().lock();
    mPressListeners.clear();
    if (Application* application = Application::application())
    {
        application->hidePopup(*this);
    }
    if (mOnClose)
    {
        // The handler may replace mOnClose while it runs; the copy keeps the running function
        // alive.
        const std::function<void()> onClose = mOnClose;
        onClose();
    }
}

void Popup::startPressHandling()
{
    // Showing the popup again must not leave two sets of listeners, which would handle each event
    // twice.
    mPressListeners.clear();
    platform::Stage* s = stage();
    if (s == nullptr)
    {
        return;
    }
    using platform::EventType;
    using platform::ListenerPhase;
    for (const EventType type : {EventType::POINTER_DOWN, EventType::POINTER_UP, EventType::CLICK})
    {
        // On the way down, before any node sees the event, also one aimed at the bare stage.
        mPressListeners.emplace_back(
            *s, type, [this](platform::Event& aEvent) { pointerEvent(aEvent); },
            platform::ListenerOptions{ListenerPhase::CAPTURE, PRESS_PRIORITY});
    }
}

void Popup::pointerEvent(platform::Event& aEvent)
{
    Application* application = Application::application();
    // Of several open popups, just the top one acts on an event.
    if (application == nullptr || !application->isTopPopup(*this))
    {
        return;
    }
    const auto& pointer = aEvent.as<platform::PointerEvent>();
    // A filter returning true lets the event through untouched, ahead of both the hidden state and
    // auto-close.
    if (mMouseFilter && mMouseFilter(pointer))
    {
        return;
    }
    if (mHiddenUntilClick)
    {
        // The stage sends no click after a swallowed press, so the release of a press made while hidden
        // counts as the click.
        const bool click = aEvent.type() == platform::EventType::CLICK ||
                           (aEvent.type() == platform::EventType::POINTER_UP && mPressedWhileHidden);
        if (aEvent.type() == platform::EventType::POINTER_DOWN)
        {
            mPressedWhileHidden = true;
        }
        if (click)
        {
            mHiddenUntilClick = false;
            mPressedWhileHidden = false;
            setVisible(true);
            // The click that shows the popup does nothing else, even when it falls on a node
            // below.
            swallow(aEvent);
            return;
        }
    }
    const platform::Point point = pointer.stagePoint();
    const View* top = application->topView();
    // Events on the popup pass, as do those on the top view while the application reports it
    // uncovered. The rest is swallowed, which is what makes the popup modal.
    if ((application->isTopViewUncovered() && top != nullptr && top->hitTestPoint(point)) ||
        hitTestPoint(point))
    {
        return;
    }
    swallow(aEvent);
    // Only a press closes: a release outside, say after a drag begun inside the popup, is
    // swallowed but leaves it open.
    if (mAutoClose && aEvent.type() == platform::EventType::POINTER_DOWN)
    {
        close();
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
