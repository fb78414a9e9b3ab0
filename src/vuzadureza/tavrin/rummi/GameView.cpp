/*
 * Arranges the game scene, the menu bar and the overlays (message toast, busy spinner, light
 * sweep), steps the scene and the queued actions once per update, and turns key presses into calls
 * on the host or the scene. init() builds the children that placing needs, so the layout methods
 * do nothing to them before it has run. One function, areas(), divides the page for both full
 * placing and scene-only changes. Game steps run while the view is in front: active, in an active
 * application and without a modal popup.
 */
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/KeyCode.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/rummi/GameViewHost.h"
#include "vuzadureza/tavrin/rummi/MenuBarView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Updater.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

#include <algorithm>

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Application;
using util::zarvogui::Widget;

namespace {

double toastPadding()
{
    return Widget::unit() / 3;
}

} // namespace

GameView::ErrorToast::ErrorToast()
    : mText(platform::TextNode::create()), mBox(platform::Shape::create())
{
    addChild(mBox);
    addChild(mText);
    mText->setMouseEnabled(false);
    setMouseEnabled(false);
    setVisible(false);
    FrameReport::publish("toast", mBox);
    FrameReport::publish("toast.text", mText);
}

// The text is formatted and set first, because the box is drawn from its measured size: with a
// unit of 24 the padding is 8, and the box is 16 wider and higher than the text.
void GameView::ErrorToast::show(const std::string& aText)
{
    const double p = toastPadding();
    platform::TextFormat format;
    format.font = std::string(Rummi::FONT);
    format.size = Widget::unit();
    format.color = 0xFFFFFF;
    mText->setFormat(format);
    mText->setText(aText);
    mText->setAutoSize(platform::AutoSize::LEFT);
    mText->setPosition(p, p);

    platform::Graphics& g = mBox->graphics();
    g.clear();
    g.lineStyle({1, 0x000000});
    g.beginFill(TOAST_FILL);
    g.drawRoundRect(0, 0, mText->width() + 2 * p, mText->height() + 2 * p, p, p);
    g.endFill();

    platform::Container* view = parent();
    const Application* application = Application::application();
    // Without a parent, stage or application there is nothing to place against or listen on, so
    // the toast is not made visible.
    if (view == nullptr || stage() == nullptr || application == nullptr)
    {
        return;
    }
    const double width = mBox->width();
    const double height = mBox->height();
    // The position is worked out in the application's layout and then shifted into the parent's
    // coordinates. In a layout 800 wide, a toast 200 wide in a view at x 50 gets x = 300 - 50 =
    // 250. Below it, half a padding stays free.
    setPosition((application->layoutWidth() - width) / 2 - view->x(),
                application->layoutHeight() - p / 2 - height - view->y());
    setVisible(true);
    mShownAt = util::Clock::current().millis();
    // Listening on the stage in the capture phase notices a press anywhere, before its target
    // handles it. The press is not stopped, so it still reaches that target.
    mPressListener = platform::ScopedListener(*stage(), platform::EventType::POINTER_DOWN,
                                              [this](platform::Event&) { pressed(); },
                                              platform::ListenerOptions{platform::ListenerPhase::CAPTURE, 0});
}

void GameView::ErrorToast::pressed()
{
    // Presses during the grace time are ignored, so a quick second click does not close a message
    // before it can be read. Each show() that gets as far as displaying the toast starts the time
    // anew.
    if (util::Clock::current().millis() - mShownAt > TOAST_GRACE_MILLIS)
    {
        hide();
    }
}

void GameView::ErrorToast::hide()
{
    setVisible(false);
    mPressListener.reset();
}

GameView::GameView(GameViewHost& aHost, SceneView& aScene)
    : View(nullptr, 0), mHost(aHost), mScene(aScene), mToast(std::make_shared<ErrorToast>()),
      mSpinner(std::make_shared<util::zarvogui::BusyIndicator>()), mSweep(platform::Shape::create()),
      mSweepTween([this](double aX) { mSweep->setX(aX); }, 1, util::zarvogui::Tween::Repeat::ONCE,
                  util::zarvogui::Tween::LINEAR)
{
    mSpinner->setColor(SPINNER_COLOR);
    mSweep->setVisible(false);
    mSweepTween.setOnComplete([this] { mSweep->setVisible(false); });
}

GameView::~GameView() = default;

void GameView::init()
{
    const Application* application = Application::application();
    const double shortSide = application != nullptr ? application->shortSide() : 0;
    // Cards get a tenth of the short side, capped at 3 units; on a small screen at least 0.23
    // inch, even above that cap. With a short side of 400, a unit of 16 and 320 DPI, 40 is raised
    // to 73.6, and a natural height of 200 then gives a base scale of 0.368.
    double cardHeight = std::min(shortSide / 10, 3 * unit());
    if (mHost.smallScreen() && application != nullptr)
    {
        cardHeight = std::max(cardHeight, 0.23 * application->screenDPI());
    }
    const double natural = mHost.naturalCardHeight();
    mBaseScale = natural > 0 ? cardHeight / natural : 1;

    const int stored = mHost.storedZoomIndex();
    // A stored index outside the table falls back to the default zoom; it is not clamped to the
    // nearest end as in setZoomIndex().
    mZoomIndex = stored >= 0 && stored < static_cast<int>(ZOOM_FACTORS.size()) ? stored : DEFAULT_ZOOM_INDEX;

    // The order of adding is the drawing order: the toast, the spinner and the sweep must come
    // after the scene and the bar to appear in front of them.
    addChild(mScene.display());
    mMenuBar = mHost.createMenuBar();
    addChild(mMenuBar);
    mMenuBar->init();
    addChild(mToast);
    addChild(mSpinner);
    mSpinner->setVisible(false);
    addChild(mSweep);

    if (mHost.desktop() && stage() != nullptr)
    {
        // The listener sits on the stage and not on this view, so keys arrive even while another
        // view is in front; keyDown() has to check that itself.
        mKeyListener = platform::ScopedListener(
            *stage(), platform::EventType::KEY_DOWN,
            [this](platform::Event& aEvent)
            {
                const auto& key = aEvent.as<platform::KeyEvent>();
                keyDown(key.keyCode(), key.modifiers());
            });
    }
    // No real width equals -1, so the next layout() places everything and fits the zoom, whether
    // it is called below or later, once the size is known.
    mPlacedWidth = -1;
    if (layoutWidth() > 0 && layoutHeight() > 0)
    {
        layout(layoutWidth(), layoutHeight());
    }
}

GameView::Areas GameView::areas(double aWidth, double aHeight) const
{
    const Application* application = Application::application();
    const double m = mHost.safeMargins() && application != nullptr ? application->notchMargin() : 0;
    Areas areas;
    areas.portrait = aHeight > aWidth;
    // The preferred sizes read below are up to date only after a measure.
    if (mMenuBar && !mMenuBar->valid())
    {
        mMenuBar->measure();
    }
    const double barWidth = mMenuBar ? mMenuBar->preferredWidth() : 0;
    const double barHeight = mMenuBar ? mMenuBar->preferredHeight() : 0;
    // Portrait example, 400 by 800 with margin 20 and a bar 60 high: the safe area runs from y 20
    // to 780, the bar from 720 to 780, the scene from 20 to 720. Landscape, 800 by 400 with a bar
    // 100 wide: the bar runs from x 680 to 780, the scene from 20 to 680, and both are 390 high,
    // since the bottom gives up half a margin.
    if (areas.portrait)
    {
        areas.safe = util::Rect(0, m, aWidth, aHeight - 2 * m);
        areas.menuBar = util::Rect(0, areas.safe.bottom() - barHeight, aWidth, barHeight);
        areas.scene = util::Rect(0, m, aWidth, areas.safe.height() - barHeight);
    }
    else
    {
        areas.safe = util::Rect(m, 0, aWidth - 2 * m, aHeight - m / 2);
        areas.menuBar = util::Rect(areas.safe.right() - barWidth, 0, barWidth, areas.safe.height());
        areas.scene = util::Rect(m, 0, areas.safe.width() - barWidth, areas.safe.height());
    }
    return areas;
}

void GameView::layout(double aLayoutWidth, double aLayoutHeight)
{
    validate(aLayoutWidth, aLayoutHeight);
    if (!initialized())
    {
        return;
    }
    if (aLayoutWidth != mPlacedWidth || aLayoutHeight != mPlacedHeight)
    {
        place(Zoom::REZOOM);
    }
    else if (!mMenuBar->valid())
    {
        // The bar asked for a new layout (a new game type's name): same size, same zoom.
        place(Zoom::KEEP);
    }
}

void GameView::relayout()
{
    if (initialized())
    {
        place(Zoom::KEEP);
    }
}

// Resizes the scene alone and keeps its zoom; the bar, the spinner and the sweep stay as last
// placed, which relayout() would redo.
void GameView::fitScene()
{
    if (initialized())
    {
        const util::Rect scene = areas(layoutWidth(), layoutHeight()).scene;
        mScene.resize(scene.width(), scene.height());
    }
}

void GameView::place(Zoom aZoom)
{
    mPlacedWidth = layoutWidth();
    mPlacedHeight = layoutHeight();
    // The direction must be set before areas() reads the bar's preferred size. The test mirrors
    // the one for portrait there, so a square page counts as landscape in both.
    mMenuBar->setVertical(!(layoutHeight() > layoutWidth()));
    const Areas parts = areas(layoutWidth(), layoutHeight());
    mMenuBar->layout(parts.menuBar.width(), parts.menuBar.height());
    mMenuBar->setPosition(parts.menuBar.left(), parts.menuBar.top());

    mScene.display()->setPosition(parts.scene.left(), parts.scene.top());
    if (aZoom == Zoom::REZOOM)
    {
        mScene.rezoom(parts.scene.width(), parts.scene.height());
    }
    else
    {
        mScene.resize(parts.scene.width(), parts.scene.height());
    }

    const util::Rect& safe = parts.safe;
    // A sixth of the safe area, offset by 5/12, is centred, as 5/12 + 1/6 + 5/12 = 1: in a width
    // of 600 the spinner is 100 wide at 250.
    mSpinner->layout(safe.width() / 6, safe.height() / 6);
    mSpinner->setPosition(safe.left() + 5 * safe.width() / 12, safe.top() + 5 * safe.height() / 12);

    const double bandWidth = SWEEP_WIDTH * unit();
    platform::Graphics& g = mSweep->graphics();
    g.clear();
    // The band is fully transparent at both edges and strongest in the middle, so it passes
    // without a hard border.
    g.beginGradientFill(platform::GradientType::LINEAR,
                        {{0xFFDD00, 0, 0}, {0xFFFFFF, 0.6, 127}, {0xFFDD00, 0, 255}},
                        platform::Matrix::gradientBox(bandWidth, safe.height()));
    g.drawRect(0, 0, bandWidth, safe.height());
    g.endFill();
    mSweep->setY(0);
}

void GameView::executeAction(std::shared_ptr<util::action::Action> aAction)
{
    mActions.add(std::move(aAction));
}

void GameView::clearActions()
{
    mActions.clear();
}

void GameView::showMessage(const std::string& aText)
{
    mToast->show(aText);
    mHost.playInvalidSound();
}

void GameView::setThinking(bool aVisible)
{
    mSpinner->setVisible(aVisible);
}

// Waiting actions do not count while the view is not in front, because update() does not step them
// then. Both methods must use the same condition.
bool GameView::busy() const
{
    const Application* application = Application::application();
    const bool inFront = active() && application != nullptr && application->active() && !application->hasModalPopup();
    return inFront && (!mActions.isEmpty() || mScene.busy());
}

void GameView::update(Updater& aContext)
{
    const Application* application = Application::application();
    const bool inFront = active() && application != nullptr && application->active() && !application->hasModalPopup();
    if (inFront)
    {
        mScene.setInactive(false);
        mScene.update(aContext);
        mActions.setActive(true);
        mActions.update(aContext.elapsed());
        return;
    }
    if (mHost.gameRunning())
    {
        mScene.setInactive(true);
    }
    // The actions are paused and not cleared, so they go on when the view is in front again.
    mActions.setActive(false);
}

void GameView::onApplicationActive(platform::Activation aActivation)
{
    View::onApplicationActive(aActivation);
    if (mHost.gameRunning())
    {
        mScene.setInactive(aActivation != platform::Activation::ACTIVE);
    }
}

void GameView::setZoomIndex(int aIndex)
{
    const int index = std::clamp(aIndex, 0, static_cast<int>(ZOOM_FACTORS.size()) - 1);
    // Stepping past either end is clamped back to the current index and ends here, without a
    // rezoom or a write to the host.
    if (index == mZoomIndex)
    {
        return;
    }
    mZoomIndex = index;
    if (initialized())
    {
        const util::Rect scene = areas(layoutWidth(), layoutHeight()).scene;
        mScene.rezoom(scene.width(), scene.height());
    }
    mHost.storeZoomIndex(index);
}

// A sweep still running is stopped and starts over. The band begins just outside the left edge and
// ends just outside the right one. Its speed grows with the width, so a sweep takes about the same
// time on wide and narrow pages.
void GameView::shine()
{
    mSweepTween.stop();
    mSweepTween.setSpeed(3 * layoutWidth());
    mSweep->setX(-SWEEP_WIDTH * unit());
    mSweep->setVisible(true);
    mSweepTween.start(scheduler(), -SWEEP_WIDTH * unit(), layoutWidth());
}

bool GameView::takesKeys() const
{
    const Application* application = Application::application();
    return active() && application != nullptr && !application->hasModalPopup();
}

// Returns whether the key was taken; the stage listener ignores the result.
bool GameView::keyDown(int aKeyCode, unsigned aModifiers)
{
    if (!takesKeys())
    {
        return false;
    }
    const bool control = (aModifiers & platform::CONTROL) != 0;
    const bool shift = (aModifiers & platform::SHIFT) != 0;
    // The key counts as taken even when there is nothing to undo or input is blocked.
    const auto undoStep = [this](std::string_view aKind)
    {
        if (mHost.undoKinds().contains(aKind) && !mHost.inputBlocked())
        {
            mHost.undo(aKind);
        }
        return true;
    };
    switch (aKeyCode)
    {
    case platform::KeyCode::function(1):
        mHost.showHelp();
        return true;
    case platform::KeyCode::function(2):
        mHost.showGameInfo();
        return true;
    case platform::KeyCode::function(4):
        mScene.tidy(false);
        return true;
    case platform::KeyCode::function(5):
        mScene.toggleTimerPause();
        return true;
    case platform::KeyCode::ENTER:
        mScene.clickStock();
        return true;
    case platform::KeyCode::BACKSPACE:
        return undoStep(context::UndoHistory::UNDO);
    case platform::KeyCode::letter('z'):
        // Without Control the right side is not evaluated, so a plain Z undoes nothing and is left
        // untaken.
        return control && undoStep(context::UndoHistory::UNDO);
    case platform::KeyCode::letter('y'):
        return undoStep(context::UndoHistory::REDO);
    case platform::KeyCode::letter('v'):
        if (control && shift)
        {
            mHost.pasteTranslation();
            return true;
        }
        return false;
    case platform::KeyCode::letter('p'):
        // While the player may not act or the game is paused, the key is left untaken.
        if (mScene.mayAct() && !mScene.paused())
        {
            mScene.togglePinnedRow();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace vuzadureza::tavrin::rummi
