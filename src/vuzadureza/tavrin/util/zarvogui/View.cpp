/*
 * Implements a screen that stacks a background, an optional title bar and a body, and that can
 * build itself in numbered steps. The content hangs either in the scroll pane or directly in the
 * view; contentHolder() and body() hide that choice from setContent() and layout(). Building runs
 * through buildStep(), either all at once or in slices on the view's own scheduler, and both ways
 * share one started flag and one step counter. Activation switches pointer input, may queue the
 * build, and then tells the owner's callback.
 */
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t View::sBackgroundColor = 0xFFFFFF;
std::uint32_t View::sBaseColor = 0x808080;
std::uint32_t View::sTitleColor = 0x000000;

View::View(std::shared_ptr<platform::Node> aContent, double aNotchMargin)
    : mNotchMargin(aNotchMargin),
      mBuildTask([this](std::int64_t aDeadline) { return runBuildSlice(aDeadline); })
{
    // Until the root activates it.
    setMouseChildren(false);
    setContent(std::move(aContent));
}

// The delegated constructor gets no content, because setContent() picks its container by
// mScrollPane, which must exist first. An empty title leaves all title bar members null.
View::View(const std::string& aTitle, Scrolling aScrolling, std::shared_ptr<platform::Node> aContent,
           double aNotchMargin)
    : View(nullptr, aNotchMargin)
{
    if (!aTitle.empty())
    {
        mTitleBar = platform::Container::create();
        mBackButton = std::make_shared<IconButton>(BACK_PICTURE);
        mBackButton->extendHitArea(0, 0, unit(), unit());
        mBackButton->setOnClick(
            []
            {
                if (Application* application = Application::application())
                {
                    application->popView();
                }
            });
        mBackButton->setVisible(!mTopLevel);
        Label::Style style;
        style.color = static_cast<int>(sTitleColor);
        style.weight = Label::Weight::BOLD;
        style.sizeFactor = 2;
        mTitleLabel = std::make_shared<Label>(aTitle, style);
        mTitleLabel->setWordWrap(false);
        mTitleBar->addChild(mBackButton);
        mTitleBar->addChild(mTitleLabel);
        mTitleBar->setY(aNotchMargin);
        addChild(mTitleBar);
    }
    if (aScrolling == Scrolling::YES)
    {
        mScrollPane = std::make_shared<ScrollPane>();
        mScrollPane->setFitWidth(true);
        addChild(mScrollPane);
    }
    setContent(std::move(aContent));
}

View::~View() = default;

std::optional<std::string> View::title() const
{
    if (!mTitleLabel)
    {
        return std::nullopt;
    }
    return mTitleLabel->text();
}

// Widget::invalidate() climbs only through widget parents and the title bar is a plain container,
// so the title is measured and placed again here at once.
void View::setTitle(const std::string& aTitle)
{
    if (mTitleLabel && aTitle != mTitleLabel->text())
    {
        mTitleLabel->setText(aTitle);
        placeTitleBar();
    }
}

platform::Container& View::contentHolder()
{
    if (mScrollPane)
    {
        return *mScrollPane;
    }
    return *this;
}

platform::Node* View::body() const
{
    if (mScrollPane)
    {
        return mScrollPane.get();
    }
    return mContent.get();
}

// Reads layoutWidth(), so layout() must have recorded the new width first.
double View::placeTitleBar()
{
    if (!mTitleBar)
    {
        return 0;
    }
    const double gap = unit() / 2;
    for (Widget* part : {static_cast<Widget*>(mBackButton.get()), static_cast<Widget*>(mTitleLabel.get())})
    {
        if (!part->valid())
        {
            part->measure();
            part->layout(part->preferredWidth(), part->preferredHeight());
        }
    }
    // In a view 400 wide, a button 40 wide goes to x = 340, which leaves half its width free at
    // the right.
    mBackButton->setPosition(layoutWidth() - 1.5 * mBackButton->layoutWidth(),
                             0.5 * mBackButton->layoutHeight());
    // A title 200 wide in a view of 400 starts at x = 100; one wider than the view starts at 0 and
    // runs over at the right only.
    mTitleLabel->setPosition(std::max(0.0, (layoutWidth() - mTitleLabel->layoutWidth()) / 2), gap / 2);
    // The bar itself sits at the notch margin. With a margin of 20, a label 30 high and a unit of
    // 16, the body starts at 20 + 30 + 8 = 58.
    return mNotchMargin + mTitleLabel->layoutHeight() + gap;
}

// The old node is taken off while mContent still holds it. Null just empties the view.
void View::setContent(std::shared_ptr<platform::Node> aContent)
{
    if (mContent)
    {
        contentHolder().removeChild(*mContent);
    }
    mContent = std::move(aContent);
    if (mContent)
    {
        contentHolder().addChild(mContent);
    }
}

// The flag is set before the first step, so a step that calls prepare() again returns at once. A
// build already started in the background is not completed by this call either.
void View::prepare()
{
    if (mBuildStarted)
    {
        return;
    }
    mBuildStarted = true;
    while (!buildStep(mBuildStep++))
    {
    }
}

void View::prepareInBackground()
{
    if (mBuildStarted)
    {
        return;
    }
    mBuildStarted = true;
    mScheduler.addTask(mBuildTask);
}

// The clock is read before each step, not during it, so a long step can run past the deadline.
// mBuildStep keeps the place between slices, and true means that the view is complete.
bool View::runBuildSlice(std::int64_t aDeadline)
{
    while (Clock::current().millis() < aDeadline)
    {
        if (buildStep(mBuildStep++))
        {
            return true;
        }
    }
    return false;
}

// A view without steps of its own is complete at step 0, so building it takes a single call.
bool View::buildStep(int)
{
    return true;
}

View::BackResult View::onBack()
{
    return BACK_CLOSE;
}

void View::onApplicationActive(platform::Activation) {}

void View::removed()
{
    if (mOnRemoved)
    {
        mOnRemoved();
    }
}

void View::setActive(bool aActive)
{
    mActive = aActive;
    setMouseChildren(aActive);
    if (aActive)
    {
        const Application* application = Application::application();
        // On mobile, a view that prepare() has not built yet starts its build on activation;
        // mBuildStarted keeps later activations from queuing it again.
        if (application != nullptr && application->formFactor() == FormFactor::MOBILE && !mBuildStarted)
        {
            prepareInBackground();
        }
        if (mOnActivate)
        {
            mOnActivate();
        }
    }
    else if (mOnDeactivate)
    {
        mOnDeactivate();
    }
}

// Also keeps the flag when there is no back button to hide.
void View::setTopLevel(bool aTopLevel)
{
    mTopLevel = aTopLevel;
    if (mBackButton)
    {
        mBackButton->setVisible(!aTopLevel);
    }
}

void View::layout(double aWidth, double aHeight)
{
    // Must come first: placeTitleBar() centres the title by the width recorded here.
    validate(aWidth, aHeight);
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(sBackgroundColor);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
    const double titleHeight = placeTitleBar();
    platform::Node* bodyNode = body();
    if (bodyNode == nullptr)
    {
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(bodyNode))
    {
        // The title height already holds the upper notch margin, so only the lower one is still to
        // be taken off: 600 - 58 - 20 = 522. Without a title bar the body starts at 0 and gives up
        // only the lower margin. A body that is not a widget keeps its size and is just
        // positioned.
        measureAndLayout(*widget, aWidth, aHeight - titleHeight - mNotchMargin);
    }
    bodyNode->setPosition(0, titleHeight);
}

} // namespace vuzadureza::tavrin::util::zarvogui
