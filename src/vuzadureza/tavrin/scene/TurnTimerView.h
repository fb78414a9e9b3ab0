#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::context
{
class Context;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class TextImage;
}

namespace vuzadureza::tavrin::scene
{

class GameScene;
class SceneHost;

// The remaining time under the timer's button, white, its centre fixed while its width follows
// the text. It remembers the time text and the visibility; while paused it shows a fixed paused
// text in their place and keeps its visibility, and on resuming shows what it remembered.
class TimerLabel
{
  public:
    // Shown in place of the time while the game is paused.
    static constexpr const char* PAUSED_TEXT = "--:--";

    TimerLabel();
    const std::shared_ptr<util::zarvogui::TextImage>& node() const { return mText; }
    // The label's top centre in its parent.
    void moveTo(double aCentreX, double aTop);

    const std::string& text() const { return mTime; }
    void setText(std::string aText);
    bool visible() const { return mVisible; }
    void setVisible(bool aVisible);
    bool paused() const { return mPaused; }
    void setPaused(bool aPaused);
    // What is drawn now.
    const std::string& shownText() const;
    bool shown() const;
    // The height of one line of the label's font, whatever the text.
    double lineHeight() const { return mLineHeight; }

  private:
    void show(const std::string& aText);
    void centre();

    std::shared_ptr<util::zarvogui::TextImage> mText;
    std::string mTime;
    bool mVisible = true;
    bool mPaused = false;
    double mCentreX = 0;
    double mTop = 0;
    double mLineHeight = 0;
};

// The turn timer of a timed game and the button that pauses and resumes the game: a round
// play/pause button with a pulsing glow while paused, the remaining time as m:ss under it, and a
// coloured time bar whose elapsed part is covered in black. It counts nothing: the live context's
// turn timer starts, sets and stops it. The stock panel places the view and the bar.
class TurnTimerView
{
  public:
    // The bar's colour stops, on a scale of 0 to 255.
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t GREEN = 0x008800;
    static constexpr std::uint32_t ICON = 0xFFCC00;
    static constexpr std::uint32_t GLOW = 0xFFEE77;

    TurnTimerView(context::Context& aLive, SceneHost& aHost);
    ~TurnTimerView();
    TurnTimerView(const TurnTimerView&) = delete;
    TurnTimerView& operator=(const TurnTimerView&) = delete;

    void init(GameScene& aScene);
    void start(double aTotal);
    void setTime(double aRemaining, double aTotal);
    void stop();
    void moveTo(double aX, double aY);
    void placeBar(double aX, double aY, double aWidth, double aHeight);
    void togglePause();
    void resume();

    // The text m:ss of a remaining time: whole seconds of (remaining + 0.99).
    static std::string timeText(double aRemaining);
    // R: the unit in whole pixels, at least 1.
    static double radius();
    // The room the panel keeps for the view, never measured from the text on show.
    static double placingWidth();
    double placingHeight() const;

    double fraction() const { return mFraction; }
    bool drawnPaused() const { return mDrawnPaused; }
    const TimerLabel& label() const { return mLabel; }
    platform::Container& view() const { return *mView; }
    platform::Container& button() const { return *mButton; }
    platform::Shape& glow() const { return *mGlow; }
    platform::Shape& bar() const { return *mBar; }
    platform::Shape& cover() const { return *mCover; }

  private:
    void drawButton(bool aPaused);
    void placeCover();

    context::Context& mLive;
    SceneHost& mHost;
    GameScene* mScene = nullptr;
    std::shared_ptr<platform::Container> mView;
    std::shared_ptr<platform::Container> mButton;
    std::shared_ptr<platform::Shape> mIcon;
    std::shared_ptr<platform::Shape> mGlow;
    std::shared_ptr<platform::Shape> mBar;
    std::shared_ptr<platform::Shape> mCover;
    TimerLabel mLabel;
    util::zarvogui::Tween mGlowTween;
    platform::ScopedListener mPress;
    double mFraction = 1;
    double mBarX = 0;
    double mBarY = 0;
    double mBarWidth = 0;
    double mBarHeight = 0;
    bool mDrawnPaused = false;
};

} // namespace vuzadureza::tavrin::scene
