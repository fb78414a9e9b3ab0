/*
 * Turns one list item into a clickable row that draws itself. The constructor sizes the row from
 * its label and hooks up three pointer listeners: a press queues the pressed look after the list's
 * delay, a release reports the item to the list, and rolling out cancels the press. Selection and
 * press changes feed draw(), which reads both flags and the list's settings. The row holds the
 * list by reference, so the list must outlive it.
 */
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"
#include "vuzadureza/tavrin/util/zarvogui/Colorable.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

std::shared_ptr<platform::Node> labelObjectFor(RowLabel aLabel)
{
    if (auto* text = std::get_if<std::string>(&aLabel))
    {
        auto label = std::make_shared<Label>(std::move(*text));
        label->setWordWrap(false);
        return label;
    }
    // A null display object passes through, so mLabel may be null; such a row is one unit high.
    return std::get<std::shared_ptr<platform::Node>>(std::move(aLabel));
}

} // namespace

ListRow::ListRow(ListBox& aList, ListItem aItem, RowLabel aLabel)
    : mList(aList), mItem(std::move(aItem)), mLabel(labelObjectFor(std::move(aLabel))),
      mPendingPress(
          [this]
          {
              // The list may have started moving during the delay, so the check made in down() is
              // repeated.
              if (!mList.moving())
              {
                  setPressed(true);
              }
          })
{
    const double u = Widget::unit();
    double labelWidth = 0;
    double labelHeight = 0;
    if (mLabel)
    {
        if (auto* widget = dynamic_cast<Widget*>(mLabel.get()))
        {
            // No layout pass reaches the label through the row, so it gets its size here.
            widget->measure();
            widget->layout(widget->preferredWidth(), widget->preferredHeight());
            labelWidth = widget->preferredWidth();
            labelHeight = widget->preferredHeight();
        }
        else
        {
            labelWidth = mLabel->width();
            labelHeight = mLabel->height();
        }
        mLabel->setPosition(u, u / 2);
        addChild(mLabel);
    }
    mRowHeight = u + labelHeight;
    // With a unit of 20, a label 100 wide gives 140, or 170 when check marks need their extra 30.
    mNaturalWidth = labelWidth + 2 * u + (mList.checkMarks() ? 1.5 * u : 0);
    setMouseChildren(false);
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event&) { down(); });
    mUp =
        platform::ScopedListener(*this, platform::EventType::POINTER_UP, [this](platform::Event&) { up(); });
    mOut = platform::ScopedListener(*this, platform::EventType::ROLL_OUT,
                                    [this](platform::Event&) { setPressed(false); });
}

ListRow::~ListRow() = default;

void ListRow::setSelected(bool aSelected)
{
    if (aSelected == mSelected)
    {
        return;
    }
    mSelected = aSelected;
    if (aSelected)
    {
        // Cleared directly rather than through setPressed(), which would draw the row once more.
        mPressed = false;
        mPendingPress.remove(SchedulerQueue::DELAYED);
    }
    if (stage() != nullptr)
    {
        draw(mWidth);
    }
}

void ListRow::setPressed(bool aPressed)
{
    if (!aPressed)
    {
        mPendingPress.remove(SchedulerQueue::DELAYED);
    }
    if (aPressed != mPressed)
    {
        mPressed = aPressed;
        draw(mWidth);
    }
}

void ListRow::down()
{
    if (!mList.moving())
    {
        mList.delay(ListBox::PRESS_DELAY, mPendingPress);
    }
}

void ListRow::up()
{
    // A quick tap ends before the pressed look appears, and the cancelled pending call still
    // counts as a click. After a roll-out neither is left, so nothing is reported.
    const bool pending = mPendingPress.remove(SchedulerQueue::DELAYED);
    if (pending || mPressed)
    {
        mList.itemClicked(mItem);
    }
}

void ListRow::draw(double aWidth)
{
    mWidth = aWidth;
    const double u = Widget::unit();
    std::uint32_t fill = ListBox::sRowColor;
    if (mPressed)
    {
        fill = mList.selectionColor();
    }
    if (mList.rowPainter())
    {
        if (mLabel)
        {
            mList.rowPainter()(*mLabel, mSelected);
        }
    }
    else if (mSelected && !mList.checkMarks())
    {
        fill = mList.selectionColor();
    }
    if (auto* colorable = dynamic_cast<Colorable*>(mLabel.get()))
    {
        colorable->setColor(ColorUtil::contrastColor(fill));
    }
    // The width is 0 until the row is first drawn with a real one; the label's colour is set by
    // now, and just the shapes are left out.
    if (aWidth <= 0)
    {
        return;
    }
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(fill);
    g.drawRect(0, 0, std::floor(aWidth), mRowHeight - u / 4);
    g.endFill();
    if (mSelected && mList.checkMarks())
    {
        const double labelWidth = mLabel ? mLabel->width() : 0;
        // In a row 200 wide with a unit of 20 and a label of 100, the tick starts at max(110, 160)
        // = 160 and ends at 180, one unit before the right edge.
        const double x0 = std::max(labelWidth + u / 2, aWidth - 2 * u);
        const double y0 = (mRowHeight - u) / 2;
        platform::LineStyle tick;
        tick.thickness = u / 4;
        tick.color = ListBox::TICK_COLOR;
        g.lineStyle(tick);
        g.moveTo(x0, y0 + 0.5 * u);
        g.lineTo(x0 + 0.4 * u, y0 + u);
        g.lineTo(x0 + u, y0);
        g.noLine();
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
