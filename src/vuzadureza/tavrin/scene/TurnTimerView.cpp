/*
 * Draws the pause button, the time text and the time bar from values handed to it, and turns a
 * press of the button into a pause or resume of the scene. Time comes in through setTime, which
 * works out mFraction, redraws the black cover from it and passes the text to the label. The bar's
 * rectangle comes in through placeBar and is kept, so time and placing may change in either order:
 * both end in placeCover. On a pause change drawButton and TimerLabel::setPaused are called
 * together to keep icon, glow and text in step. Until init has supplied the scene, a press does
 * nothing.
 */
#include "vuzadureza/tavrin/scene/TurnTimerView.h"

#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vuzadureza::tavrin::scene
{

using util::zarvogui::Widget;

namespace
{

constexpr double LABEL_SIZE = 0.9;
constexpr double GLOW_SPEED = 2;

} // namespace

TimerLabel::TimerLabel()
{
    util::zarvogui::TextImage::Style style;
    style.color = 0xFFFFFF;
    style.size = LABEL_SIZE * Widget::unit();
    mText = std::make_shared<util::zarvogui::TextImage>(std::string(), style);
    mText->setName("timer label");
    mText->setMouseEnabled(false);
    mText->setMouseChildren(false);
    mText->setAutoFit(true);
    // One line of the font, measured once on a fixed sample rather than on the text on show.
    util::zarvogui::TextImage sample("0:00", style);
    // The sample has to be measured before its height is read; rounding up keeps placingHeight
    // from reserving less than a line needs.
    sample.measure();
    mLineHeight = std::ceil(sample.preferredHeight());
}

void TimerLabel::moveTo(double aCentreX, double aTop)
{
    mCentreX = aCentreX;
    mTop = aTop;
    centre();
}

// Uses the width of the text on the node, so it has to run after each text change. The left edge
// falls on a whole pixel: centre 50 and width 33 give 33.5, rounded to 34.
void TimerLabel::centre()
{
    mText->setPosition(std::round(mCentreX - mText->preferredWidth() / 2), mTop);
}

void TimerLabel::show(const std::string& aText)
{
    mText->setText(aText);
    centre();
}

// While paused the new time is only remembered; setPaused(false) draws it.
void TimerLabel::setText(std::string aText)
{
    mTime = std::move(aText);
    if (!mPaused)
    {
        show(mTime);
    }
}

void TimerLabel::setVisible(bool aVisible)
{
    mVisible = aVisible;
    if (!mPaused)
    {
        mText->setVisible(aVisible);
    }
}

// Pausing goes through show, which leaves mTime alone, so the remembered time survives the
// placeholder. Resuming also applies mVisible, because setVisible may have been called during the
// pause without reaching the node.
void TimerLabel::setPaused(bool aPaused)
{
    mPaused = aPaused;
    if (aPaused)
    {
        show(PAUSED_TEXT);
    }
    else
    {
        show(mTime);
        mText->setVisible(mVisible);
    }
}

const std::string& TimerLabel::shownText() const
{
    return mText->text();
}

bool TimerLabel::shown() const
{
    return mText->visible();
}

TurnTimerView::TurnTimerView(context::Context& aLive, SceneHost& aHost)
    : mLive(aLive), mHost(aHost), mView(platform::Container::create()), mButton(platform::Container::create()),
      mIcon(platform::Shape::create()), mGlow(platform::Shape::create()), mBar(platform::Shape::create()),
      mCover(platform::Shape::create()),
      mGlowTween([this](double aValue) { mGlow->setAlpha(aValue); }, GLOW_SPEED,
                 util::zarvogui::Tween::Repeat::PING_PONG, util::zarvogui::Tween::EASE)
{
    const double r = radius();
    mView->setName("turn timer");
    mButton->setName("pause button");
    mBar->setName("time bar");
    mCover->setName("time bar cover");

    mGlow->graphics().beginGradientFill(platform::GradientType::RADIAL, {{GLOW, 0.8, 0}, {GLOW, 0.2, 255}},
                                        platform::Matrix::gradientBox(2 * r, 2 * r, 0, -r, -r));
    mGlow->graphics().drawCircle(0, 0, r);
    mGlow->graphics().endFill();
    mGlow->setPosition(r, r);
    mGlow->setVisible(false);
    mGlow->setMouseEnabled(false);
    // Added before the button, so the glow lies behind it.
    mView->addChild(mGlow);

    mButton->setPosition(r, r);
    // An invisible circle of the full radius gives the button its pressable shape, since the icon
    // takes no mouse input.
    mButton->graphics().beginFill(0xFFFFFF, 0);
    mButton->graphics().drawCircle(0, 0, r);
    mButton->graphics().endFill();
    mButton->addChild(mIcon);
    mIcon->setMouseEnabled(false);
    mView->addChild(mButton);
    mPress = platform::ScopedListener(*mButton, platform::EventType::POINTER_DOWN,
                                      [this](platform::Event&) { togglePause(); });

    mLabel.moveTo(r, 2 * r);
    mView->addChild(mLabel.node());

    mBar->setVisible(false);
    mBar->setMouseEnabled(false);
    mCover->setVisible(false);
    mCover->setMouseEnabled(false);
    drawButton(false);
    mLabel.setVisible(false);
    // A full fraction leaves nothing of the bar covered until start or setTime supplies real
    // values.
    setTime(1, 1);
}

TurnTimerView::~TurnTimerView()
{
    // The tween's callback writes to mGlow through this object, so it must not run on past the
    // destructor.
    mGlowTween.stop();
}

double TurnTimerView::radius()
{
    return Widget::pixelSize(Widget::unit());
}

double TurnTimerView::placingWidth()
{
    return 2.5 * Widget::unit() - Widget::pixelSize(Widget::unit() / 3);
}

// The button's diameter plus one label line, matching the label's top at 2r in the constructor.
double TurnTimerView::placingHeight() const
{
    return 2 * radius() + mLabel.lineHeight();
}

// The order of adding is the drawing order: the cover must come after the bar to hide its elapsed
// part. Bar and cover are siblings of the view, not children, so moveTo leaves them where they
// are.
void TurnTimerView::init(GameScene& aScene)
{
    mScene = &aScene;
    aScene.infoLayer().addChild(mBar);
    aScene.infoLayer().addChild(mCover);
    aScene.infoLayer().addChild(mView);
}

std::string TurnTimerView::timeText(double aRemaining)
{
    // Adding 0.99 nearly rounds up: 59.2 becomes 60.19 and shows 1:00, while exactly 5 becomes
    // 5.99 and shows 0:05. Times below zero end at 0:00.
    const long whole = static_cast<long>(std::floor(std::max(0.0, aRemaining + 0.99)));
    const long minutes = whole / 60;
    const long seconds = whole % 60;
    return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void TurnTimerView::start(double aTotal)
{
    mBar->setVisible(true);
    mCover->setVisible(true);
    mLabel.setVisible(true);
    setTime(aTotal, aTotal);
}

// The fraction is clamped, so a remaining time outside the range 0 to total gives a full or a
// fully covered bar. With 15 of 60 left the fraction is 0.25 and the cover takes 0.75 of the
// length.
void TurnTimerView::setTime(double aRemaining, double aTotal)
{
    // A total of nothing (or a broken one) shows the whole bar rather than dividing by it.
    mFraction = aTotal > 0 ? std::clamp(aRemaining / aTotal, 0.0, 1.0) : 1.0;
    placeCover();
    mLabel.setText(timeText(aRemaining));
}

void TurnTimerView::stop()
{
    mBar->setVisible(false);
    mCover->setVisible(false);
    mLabel.setVisible(false);
    setTime(1, 1);
}

void TurnTimerView::moveTo(double aX, double aY)
{
    mView->setPosition(aX, aY);
}

void TurnTimerView::placeBar(double aX, double aY, double aWidth, double aHeight)
{
    mBarX = aX;
    mBarY = aY;
    mBarWidth = std::max(0.0, aWidth);
    mBarHeight = std::max(0.0, aHeight);
    // A square bar counts as vertical, here and in placeCover; the two tests must agree or the
    // cover would shrink the bar from the wrong end.
    const bool horizontal = aWidth > aHeight;
    platform::Graphics& graphics = mBar->graphics();
    graphics.clear();
    // Left to right on a horizontal bar, bottom to top on a vertical one.
    graphics.beginGradientFill(
        platform::GradientType::LINEAR, {{RED, 1, 0}, {YELLOW, 1, 32}, {GREEN, 1, 64}, {GREEN, 1, 255}},
        platform::Matrix::gradientBox(100, 100, horizontal ? 0 : -std::numbers::pi / 2));
    // Drawn as a fixed 100 by 100 square and scaled to size below, so the gradient spans the whole
    // bar. Green is reached at stop 64 of 255, so only about the last quarter of the time shows
    // yellow and red alone.
    graphics.drawRect(0, 0, 100, 100);
    graphics.endFill();
    mBar->setPosition(aX, aY);
    mBar->setScaleX(mBarWidth / 100);
    mBar->setScaleY(mBarHeight / 100);
    placeCover();
}

// Draws directly in the info layer's coordinates, unscaled, unlike the bar. A horizontal bar at x
// 10, 200 wide, with a fraction of 0.25 gets a cover 150 wide starting at 60, which leaves 10 to
// 60 in view.
void TurnTimerView::placeCover()
{
    const bool horizontal = mBarWidth > mBarHeight;
    const double gone = 1 - mFraction;
    platform::Graphics& graphics = mCover->graphics();
    graphics.clear();
    graphics.beginFill(0x000000, 1);
    if (horizontal)
    {
        const double width = gone * mBarWidth;
        graphics.drawRect(mBarX + mBarWidth - width, mBarY, width, mBarHeight);
    }
    else
    {
        // The cover starts at the top edge and grows downwards, as the red end of a vertical bar
        // is at the bottom.
        graphics.drawRect(mBarX, mBarY, mBarWidth, gone * mBarHeight);
    }
    graphics.endFill();
}

// The icon shows what a press will do: a triangle to resume while paused, two bars to pause while
// running.
void TurnTimerView::drawButton(bool aPaused)
{
    mDrawnPaused = aPaused;
    const double s = 0.6 * radius();
    platform::Graphics& icon = mIcon->graphics();
    icon.clear();
    icon.beginFill(ICON, 1);
    if (aPaused)
    {
        icon.moveTo(-s, -s);
        icon.lineTo(s, 0);
        icon.lineTo(-s, s);
        icon.lineTo(-s, -s);
    }
    else
    {
        // With a radius of 10, s is 6 and the bars span -6 to -1.8 and 1.8 to 6, leaving a gap of
        // 3.6 in the middle.
        icon.drawRect(-s, -s, 0.7 * s, 2 * s);
        icon.drawRect(0.3 * s, -s, 0.7 * s, 2 * s);
    }
    icon.endFill();
    if (aPaused)
    {
        // Alpha is zeroed before the glow is made visible, so it does not flash at its old
        // strength before the tween's first step.
        mGlow->setAlpha(0);
        mGlow->setVisible(true);
        mGlowTween.start(mHost.scheduler(), 0, 1);
    }
    else
    {
        mGlowTween.stop();
        mGlow->setVisible(false);
    }
}

void TurnTimerView::togglePause()
{
    if (mScene == nullptr || !mLive.isRunning())
    {
        return;
    }
    // The state is read back from the scene after the change, so button and label follow what the
    // scene reports rather than what was asked for.
    mScene->setPaused(!mScene->paused());
    drawButton(mScene->paused());
    mLabel.setPaused(mScene->paused());
}

// Restores only the look of the running state; the scene's own pause flag is not touched here.
void TurnTimerView::resume()
{
    drawButton(false);
    mLabel.setPaused(false);
}

} // namespace vuzadureza::tavrin::scene
