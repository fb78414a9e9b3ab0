#pragma once

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

class IconButton;
class Label;
class ScrollPane;

// One full-screen screen of the program. Views live on the application root's view stack, which gives the
// top view the whole display, slides views in and out, activates only the top view and asks it what the
// back key should do. A view paints its background, lays its content out below its title (if any) and owns
// a scheduler that runs only while the view is the active top view; it can build its content step by step.
class View : public Widget
{
  public:
    // What onBack() asks of the root.
    enum BackResult
    {
        // Pop this view; the key is consumed.
        BACK_CLOSE = 0,
        // The view handled it; the key is consumed.
        BACK_HANDLED = 1,
        // The key is left to the system.
        BACK_IGNORED = 2
    };

    // The background of every view, read at each layout; the application may set it at start.
    static std::uint32_t sBackgroundColor;
    // The colour of title texts, read when a view is constructed.
    static std::uint32_t sTitleColor;
    // The base colour of views, beside the base colours of the controls; the application may set
    // it at start. The toolkit's own views draw nothing in it.
    static std::uint32_t sBaseColor;

    // Whether the content lies in a vertically scrolling pane that fits its width.
    enum class Scrolling
    {
        NO,
        YES
    };

    // The picture of every view's back button (through IconButton's lookup).
    static constexpr const char* BACK_PICTURE = "back";

    // A view without title bar, its content laid out over the whole view.
    explicit View(std::shared_ptr<platform::Node> aContent = nullptr, double aNotchMargin = 0);
    // With a title (not empty) the view has a title bar: the title centred, a back button that pops the view
    // at its right end. The notch margin is kept free above the title bar and below the body.
    explicit View(const std::string& aTitle, Scrolling aScrolling = Scrolling::YES,
                  std::shared_ptr<platform::Node> aContent = nullptr, double aNotchMargin = 0);
    ~View() override;

    const std::shared_ptr<platform::Node>& content() const { return mContent; }
    // The title text, or none without a title bar; setting it without a title bar does nothing.
    std::optional<std::string> title() const;
    void setTitle(const std::string& aTitle);
    // The title bar's parts and the scrolling body, or null.
    const std::shared_ptr<IconButton>& backButton() const { return mBackButton; }
    const std::shared_ptr<Label>& titleLabel() const { return mTitleLabel; }
    const std::shared_ptr<ScrollPane>& scrollPane() const { return mScrollPane; }
    // Takes the old content off the view and puts the new one in its place.
    void setContent(std::shared_ptr<platform::Node> aContent);
    double notchMargin() const { return mNotchMargin; }

    // Called when the view becomes the active top view, when it stops being it, and when the root has
    // popped it and taken it off the display.
    const std::function<void()>& onActivate() const { return mOnActivate; }
    void setOnActivate(std::function<void()> aCallback) { mOnActivate = std::move(aCallback); }
    const std::function<void()>& onDeactivate() const { return mOnDeactivate; }
    void setOnDeactivate(std::function<void()> aCallback) { mOnDeactivate = std::move(aCallback); }
    const std::function<void()>& onRemoved() const { return mOnRemoved; }
    void setOnRemoved(std::function<void()> aCallback) { mOnRemoved = std::move(aCallback); }

    bool active() const { return mActive; }
    // The view's own scheduler: it runs only while the view is the active top view.
    Scheduler& scheduler() { return mScheduler; }

    // Builds the whole view now (buildStep 0, 1, 2, ... until one answers true). The root does it for every
    // view it pushes, before the slide.
    void prepare();
    // Builds the view in time slices of its own scheduler, so only while it is the active top view.
    // Once started, a build is never started again.
    void prepareInBackground();
    bool buildStarted() const { return mBuildStarted; }

    // What the back key does (the root asks the top view): BACK_CLOSE here.
    virtual BackResult onBack();
    // The application went to the foreground (ACTIVE) or the background.
    virtual void onApplicationActive(platform::Activation aActivation);
    // Called by the root when the view has been popped and taken off the display: runs onRemoved.
    void removed();

    // Toolkit-internal, called by the root. While active the view's children take pointer input.
    void setActive(bool aActive);
    // Set for the root view, which has no way back.
    void setTopLevel(bool aTopLevel);
    bool topLevel() const { return mTopLevel; }

    // A view has no preferred size: the root gives it the whole display.
    void measure() override {}
    // Paints the background, then lays the body out below the title area.
    void layout(double aWidth, double aHeight) override;

  protected:
    // Builds part aStep (0, 1, 2, ...) of the view; answers true when the view is complete.
    virtual bool buildStep(int aStep);

  private:
    // Places the title bar and answers the height above the body (0 without a title bar).
    double placeTitleBar();
    // The node laid out below the title area: the scroll pane, else the content.
    platform::Node* body() const;
    // The container the content goes into.
    platform::Container& contentHolder();
    bool runBuildSlice(std::int64_t aDeadline);

    std::shared_ptr<platform::Node> mContent;
    std::shared_ptr<platform::Container> mTitleBar;
    std::shared_ptr<IconButton> mBackButton;
    std::shared_ptr<Label> mTitleLabel;
    std::shared_ptr<ScrollPane> mScrollPane;
    double mNotchMargin;
    std::function<void()> mOnActivate;
    std::function<void()> mOnDeactivate;
    std::function<void()> mOnRemoved;
    bool mActive = false;
    bool mTopLevel = false;
    bool mBuildStarted = false;
    int mBuildStep = 0;
    Scheduler mScheduler;
    SchedulerTask mBuildTask;
};

} // namespace vuzadureza::tavrin::util::zarvogui
