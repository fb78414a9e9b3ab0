#pragma once

#include "platform/display/Container.h"
#include "platform/display/Filter.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

class Scheduler;

// The base of every visible element of the toolkit and of every screen built on it: a container node of the
// display tree with
// - a two-pass layout protocol: measure() works out a preferred size bottom-up, layout(width, height) takes
//   an actual size top-down, and invalidate() marks the widget and the widgets above it as needing both
//   again. A container lays out a widget child by measuring it first when it is not valid, then calling its
//   layout with the size the container chooses. The application root drives both passes at the end of every
//   frame while its tree is invalid.
// - the toolkit's size scale: every size is a multiple of one unit in pixels, kept by the application root;
//   small sizes are rounded to whole pixels by pixelSize().
// - the lookup of the scheduler that the widget's animations and deferred work use (schedulerFor), and the
//   convention by which widgets call their callbacks (Callback.h).
//
// Work that a widget queues on its scheduler is removed through the handle, which remembers the scheduler it
// was queued with: a modal popup opened meanwhile changes what the lookup gives, not where the work is.
class Widget : public platform::Container, public SchedulerSource
{
  public:
    // The grey of frames and borders drawn by the controls; the application may change it once at start.
    static std::uint32_t sBorderColor;
    // The disabled look: every colour channel c becomes 0.4·c + 153 (blended 40 to 60 with white), alpha
    // unchanged.
    static const platform::ColorMatrixFilter DISABLED_FILTER;

    // A width and a height in pixels.
    struct Size
    {
        double width = 0;
        double height = 0;
    };

    Widget();
    ~Widget() override;

    // Works out the preferred size. Here: nothing while valid; else the widget children are measured and
    // the preferred size becomes the size of what the widget draws now.
    virtual void measure();
    // Takes the given size; every override calls validate() first, then places and sizes its children and
    // draws for exactly that size.
    virtual void layout(double aWidth, double aHeight);
    // Clears the valid flag and, while the widget is on the display under a widget parent, invalidates the
    // parent. Overrides may stop the climb (the scroll pane re-lays out its content itself).
    virtual void invalidate();
    // Clears the valid flag of this widget and of every widget below it through widget children.
    void invalidateTree();

    // The child operations invalidate the widget first (unless suppressInvalidation is set); a widget child
    // added while this widget is on the display is marked invalid with its whole subtree.
    platform::Node& addChild(std::shared_ptr<platform::Node> aChild) override;
    platform::Node& addChildAt(std::shared_ptr<platform::Node> aChild, std::size_t aIndex) override;
    std::shared_ptr<platform::Node> removeChild(platform::Node& aChild) override;
    std::shared_ptr<platform::Node> removeChildAt(std::size_t aIndex) override;
    void removeChildren(std::size_t aFirst = 0, std::size_t aEnd = END) override;

    bool valid() const { return mValid; }
    double preferredWidth() const { return mPreferredWidth; }
    double preferredHeight() const { return mPreferredHeight; }
    double layoutWidth() const { return mLayoutWidth; }
    double layoutHeight() const { return mLayoutHeight; }
    // A free identifier for users of the toolkit (pickers keep an item's key in it).
    const std::string& id() const { return mId; }
    void setId(std::string aId) { mId = std::move(aId); }

    // schedulerFor(*this).
    Scheduler& currentScheduler() override;

    // Work on the scheduler of the moment, taken back from the scheduler it was queued with.
    void addFrameListener(SchedulerFrameListener& aListener);
    static void removeFrameListener(SchedulerFrameListener& aListener);
    void delay(double aSeconds, SchedulerCall& aCall);
    static bool cancelDelay(SchedulerCall& aCall);
    void callLater(SchedulerCall& aCall);
    static void cancelCallLater(SchedulerCall& aCall);
    void nextFrame(SchedulerCall& aCall);
    static void cancelNextFrame(SchedulerCall& aCall);

    // The standing rule of containers: a widget child that is not valid is measured before it is laid out.
    static void measureAndLayout(Widget& aChild, double aWidth, double aHeight);
    // The size a container counts for a child: a widget's preferred size (measured first), or another
    // node's displayed size.
    static Size measuredSize(platform::Node& aChild);

    // max(1, aSize rounded, halves up): a whole number of pixels, at least one.
    static double pixelSize(double aSize);
    // The scheduler work for a node must use now: the root scheduler while a modal popup is shown; else
    // the scheduler of the first view met from the node up its parents; else the root scheduler.
    static Scheduler& schedulerFor(const platform::Node& aNode);

    // The application root's unit size in whole pixels; 16 until a root sets it.
    static double unit() { return sUnit; }
    static double tenthUnit() { return pixelSize(sUnit / 10); }
    static double fifthUnit() { return pixelSize(sUnit / 5); }
    // Set by the application root at construction (and by tests).
    static void setUnit(double aUnit) { sUnit = aUnit; }

  protected:
    // Records the layout size and sets the valid flag.
    void validate(double aWidth, double aHeight);
    void setPreferredSize(double aWidth, double aHeight);
    // Measures every direct widget child, in child order.
    void measureChildren();
    // While set, adding and removing children does not invalidate (a widget that rebuilds its children
    // while it measures).
    bool suppressInvalidation() const { return mSuppressInvalidation; }
    void setSuppressInvalidation(bool aSuppress) { mSuppressInvalidation = aSuppress; }

    // Calls a callback with this widget as the firing one (which must be a Firing); nothing when empty.
    template <typename Firing> void invokeCallback(const Callback<Firing>& aCallback)
    {
        if (aCallback)
        {
            aCallback(dynamic_cast<Firing&>(*this));
        }
    }

  private:
    void childAdding(platform::Node& aChild);

    static double sUnit;

    double mPreferredWidth = 0;
    double mPreferredHeight = 0;
    double mLayoutWidth = 0;
    double mLayoutHeight = 0;
    bool mValid = false;
    bool mSuppressInvalidation = false;
    std::string mId;
};

} // namespace vuzadureza::tavrin::util::zarvogui
