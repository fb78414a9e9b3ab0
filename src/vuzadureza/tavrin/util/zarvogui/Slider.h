#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/SliderRange.h"
#include "vuzadureza/tavrin/util/zarvogui/StageScrollGuard.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

// A horizontal slider from minimum to maximum whose value snaps to steps of the interval; a square thumb is
// dragged along a thin track. The callbacks report the user's drags only. While its thumb is dragged, an
// enclosing scroll pane does not scroll.
class Slider : public Widget
{
  public:
    // Class-wide defaults of the thumb and the track, read at construction.
    static std::uint32_t sBaseColor;
    static std::uint32_t sBackgroundColor;

    Slider(double aMinimum = 0, double aMaximum = 100, double aValue = 0, double aInterval = 1);
    ~Slider() override;

    double minimum() const { return mRange.minimum(); }
    double maximum() const { return mRange.maximum(); }
    double value() const { return mRange.value(); }
    double interval() const { return mRange.interval(); }
    void setMinimum(double aMinimum);
    void setMaximum(double aMaximum);
    void setValue(double aValue);
    void setInterval(double aInterval);
    bool enabled() const { return mEnabled; }
    void setEnabled(bool aEnabled);
    std::uint32_t baseColor() const { return mBaseColor; }
    void setBaseColor(std::uint32_t aColor);
    // During a drag, whenever the snapped value changes.
    const Callback<Slider>& onChange() const { return mOnChange; }
    void setOnChange(Callback<Slider> aCallback) { mOnChange = std::move(aCallback); }
    // When a drag ends, changed or not.
    const Callback<Slider>& onChangeEnd() const { return mOnChangeEnd; }
    void setOnChangeEnd(Callback<Slider> aCallback) { mOnChangeEnd = std::move(aCallback); }

    bool dragging() const { return mDragging; }
    platform::Container& thumb() { return *mThumb; }
    double thumbSize() const { return pixelSize(2 * unit()); }

    // 20 units by the thumb's side.
    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    void draw();
    void drawThumb();
    void placeThumb();
    void changed();
    void press(platform::Event& aEvent);
    void move(platform::Event& aEvent);
    void release();
    void endDrag();

    SliderRange mRange;
    bool mEnabled = true;
    std::uint32_t mBaseColor;
    std::uint32_t mTrackColor;
    Callback<Slider> mOnChange;
    Callback<Slider> mOnChangeEnd;
    std::shared_ptr<platform::Container> mThumb;
    bool mDragging = false;
    double mGrabOffset = 0;
    StageScrollGuard mGuard;
    platform::ScopedListener mDown;
    platform::ScopedListener mStageMove;
    platform::ScopedListener mStageUp;
};

} // namespace vuzadureza::tavrin::util::zarvogui
