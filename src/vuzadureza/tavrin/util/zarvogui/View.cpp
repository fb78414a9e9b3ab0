#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t View::sBackgroundColor = 0xFFFFFF;
std::uint32_t View::sTitleColor = 0x000000;

View::View(std::shared_ptr<platform::Node> aContent, double aNotchMargin)
    : mNotchMargin(aNotchMargin),
      mBuildTask([this](std::int64_t aDeadline) { return runBuildSlice(aDeadline); })
{
    // Until the root activates it.
    setMouseChildren(false);
    setContent(std::move(aContent));
}

View::~View() = default;

void View::setContent(std::shared_ptr<platform::Node> aContent)
{
    if (mContent)
    {
        removeChild(*mContent);
    }
    mContent = std::move(aContent);
    if (mContent)
    {
        addChild(mContent);
    }
}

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

void View::setTopLevel(bool aTopLevel)
{
    mTopLevel = aTopLevel;
}

void View::layout(double aWidth, double aHeight)
{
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
        measureAndLayout(*widget, aWidth, aHeight - titleHeight - mNotchMargin);
    }
    bodyNode->setPosition(0, titleHeight);
}

} // namespace vuzadureza::tavrin::util::zarvogui
