#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/ListItem.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

class ListBox;

// One row of a list box: a plain display container (no widget, so it takes part in no layout pass) with the
// item's label at (1 unit, half a unit), filled in the row colour, the selection colour, or pressed.
class ListRow : public platform::Container
{
  public:
    ListRow(ListBox& aList, ListItem aItem, RowLabel aLabel);
    ~ListRow() override;

    const ListItem& item() const { return mItem; }
    const std::shared_ptr<platform::Node>& labelObject() const { return mLabel; }
    double rowHeight() const { return mRowHeight; }
    double naturalWidth() const { return mNaturalWidth; }
    bool selected() const { return mSelected; }
    // Becoming selected also clears the pressed look; redraws while on the stage.
    void setSelected(bool aSelected);
    bool pressed() const { return mPressed; }
    // Clearing it also cancels a pending pressed look.
    void setPressed(bool aPressed);
    bool pressPending() const { return mPendingPress.isQueued(SchedulerQueue::DELAYED); }

    // Draws the row at a width (nothing is filled for a width of 0).
    void draw(double aWidth);

  private:
    void down();
    void up();

    ListBox& mList;
    ListItem mItem;
    std::shared_ptr<platform::Node> mLabel;
    double mRowHeight;
    double mNaturalWidth;
    double mWidth = 0;
    bool mSelected = false;
    bool mPressed = false;
    SchedulerCall mPendingPress;
    platform::ScopedListener mDown;
    platform::ScopedListener mUp;
    platform::ScopedListener mOut;
};

} // namespace vuzadureza::tavrin::util::zarvogui
