#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// The thin indicator line of touch scrolling: where the view stands in the content, shown while the content
// moves and faded out when it rests. One of its two layout sizes is 0, which makes it horizontal or vertical.
class ScrollBar : public platform::Container
{
  public:
    static constexpr double SHOWN_ALPHA = 0.8;
    // Alpha per second of the fades: 0 to 0.8 in 2/15 s.
    static constexpr double FADE_SPEED = 6;

    ScrollBar();

    void layout(double aWidth, double aHeight);
    // Fades in and draws when the content is larger than the view (aTotal > aVisible > 0), else fades out.
    void show(double aPosition, double aTotal, double aVisible);
    void hide();
    bool fading() const { return mFade.running(); }

  private:
    void fadeTo(double aAlpha);
    void draw();

    double mWidth = 0;
    double mHeight = 0;
    double mPosition = 0;
    double mTotal = 0;
    double mVisible = 0;
    Tween mFade;
};

} // namespace vuzadureza::tavrin::util::zarvogui
