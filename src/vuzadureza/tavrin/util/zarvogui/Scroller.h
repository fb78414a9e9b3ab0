#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui
{

// The pluggable behaviour of a scroll pane: how pointer input scrolls it and which bars it shows. Touch
// panes drag, fling and bounce with thin indicators; mouse panes show arrow scroll bars and take the wheel.
class Scroller
{
  public:
    // [normal, hover] alphas of the bars.
    using Alphas = std::optional<std::pair<double, double>>;

    virtual ~Scroller() = default;

    // The pane entered the stage or got this behaviour: add the bars, start listening for input.
    virtual void activate() = 0;
    // The pane left the stage or drops this behaviour: stop any motion, remove the bars, stop listening.
    virtual void deactivate() = 0;
    // Lays the bars out for the pane's size.
    virtual void resize(double aLayoutWidth, double aLayoutHeight) = 0;
    // Room the shown bars take at the right and at the bottom edge.
    virtual double verticalBarWidth() const = 0;
    virtual double horizontalBarHeight() const = 0;
    // Thickness of a bar, for widgets that leave room for it.
    virtual double barThickness() const = 0;
    virtual std::uint32_t barColor() const = 0;
    virtual void setBarColor(std::uint32_t aColor) = 0;
    virtual void setAlphas(const Alphas& aAlphas) = 0;
    // A touch scroll or fling is in progress.
    virtual bool moving() const = 0;
    // Brings the bars up to date with the scroll position.
    virtual void syncBars() = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
