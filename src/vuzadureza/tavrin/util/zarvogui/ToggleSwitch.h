#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/StageScrollGuard.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

// An on/off switch: a strip longer than the switch slides behind a clipping window, its "1" half in the base
// colour, its "0" half light grey, a square knob where they meet. A tap toggles; a drag moves the strip with
// the finger and settles at the nearer end, or in the direction of a quick flick; the strip glides to its
// end in 0.2 s. While it is pressed, an enclosing scroll pane does not scroll.
class ToggleSwitch : public Widget
{
  public:
    // A release later than this after the last movement settles by position, an earlier one by direction.
    static constexpr std::int64_t FLICK_TIME = 100;
    // Strip fractions per second: a full glide takes 0.2 s.
    static constexpr double GLIDE_SPEED = 5;
    static constexpr std::uint32_t OFF_COLOR = 0xF0F0F0;
    // The default base colour; the application sets its own at start.
    static std::uint32_t sBaseColor;

    explicit ToggleSwitch(bool aSelected = false);
    ~ToggleSwitch() override;

    bool selected() const { return mSelected; }
    // Moves the strip to its end at once and calls onChange.
    void setSelected(bool aSelected);
    bool enabled() const { return mEnabled; }
    void setEnabled(bool aEnabled);
    std::uint32_t baseColor() const { return mBaseColor; }
    void setBaseColor(std::uint32_t aColor);
    const Callback<ToggleSwitch>& onChange() const { return mOnChange; }
    void setOnChange(Callback<ToggleSwitch> aCallback) { mOnChange = std::move(aCallback); }

    double switchWidth() const { return mWidth; }
    double switchHeight() const { return mHeight; }
    // The strip's x: 0 when on, offPosition() (negative) when off.
    double stripX() const { return mStrip->x(); }
    double offPosition() const { return mHeight - mWidth; }
    bool gliding() const { return mGlide.running(); }
    bool pressed() const { return mPressed; }

    void measure() override;
    // Keeps its own size whatever it is given.
    void layout(double aWidth, double aHeight) override;

  private:
    void drawStrip();
    void press(platform::Event& aEvent);
    void move(platform::Event& aEvent);
    void release();
    void settle(bool aSelected, bool aNotify);
    void endDrag();

    bool mSelected = false;
    bool mEnabled = true;
    std::uint32_t mBaseColor;
    Callback<ToggleSwitch> mOnChange;
    std::shared_ptr<platform::TextNode> mOne;
    std::shared_ptr<platform::TextNode> mZero;
    double mWidth;
    double mHeight;
    std::shared_ptr<platform::Container> mStrip;
    std::shared_ptr<platform::Container> mFrame;
    std::shared_ptr<platform::Container> mWindow;
    double mPressX = 0;
    double mLastX = 0;
    double mLastMovement = 0;
    std::int64_t mLastMovementMillis = 0;
    bool mMoved = false;
    bool mPressed = false;
    Tween mGlide;
    StageScrollGuard mGuard;
    platform::ScopedListener mDown;
    platform::ScopedListener mStageMove;
    platform::ScopedListener mStageUp;
};

} // namespace vuzadureza::tavrin::util::zarvogui
