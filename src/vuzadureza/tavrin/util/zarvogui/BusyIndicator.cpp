/*
 * Draws a ring of twelve spokes and redraws it whenever the phase enters a new twelfth of a turn.
 * Stage events and setVisible() both lead to start() and stop(), which add and remove the one
 * frame listener; while it is registered, each frame runs step(), which advances mPhase and
 * decides whether to draw. Size and colour changes draw nothing themselves: step() reads both at
 * its next redraw.
 */
#include "vuzadureza/tavrin/util/zarvogui/BusyIndicator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t BusyIndicator::sColor = 0x666666;

namespace
{

constexpr int SPOKES = 12;

// For spoke i: (sin(i·π/6), cos(i·π/6)), x to the right and y downwards, so spoke 0 points straight down
// and the spokes follow one another clockwise.
const std::array<std::pair<double, double>, SPOKES>& directions()
{
    // Built once, on the first call, so a redraw only looks the directions up instead of computing
    // 24 sines and cosines.
    static const std::array<std::pair<double, double>, SPOKES> sDirections = []
    {
        std::array<std::pair<double, double>, SPOKES> table{};
        for (int i = 0; i < SPOKES; ++i)
        {
            const double angle = i * std::numbers::pi / 6;
            table[static_cast<std::size_t>(i)] = {std::sin(angle), std::cos(angle)};
        }
        return table;
    }();
    return sDirections;
}

} // namespace

BusyIndicator::BusyIndicator()
    : mColor(sColor), mWidth(2 * unit()), mHeight(2 * unit()),
      mStep([this](double aElapsed) { step(aElapsed); })
{
    mAddedListener = platform::ScopedListener(*this, platform::EventType::ADDED_TO_STAGE,
                                              [this](platform::Event&)
                                              {
                                                  // A hidden indicator stays idle when it is added;
                                                  // setVisible(true) starts it later, when the stage
                                                  // is already there.
                                                  if (visible())
                                                  {
                                                      start();
                                                  }
                                              });
    mRemovedListener = platform::ScopedListener(*this, platform::EventType::REMOVED_FROM_STAGE,
                                                [this](platform::Event&) { stop(); });
}

BusyIndicator::~BusyIndicator() = default;

void BusyIndicator::setSize(double aWidth, double aHeight)
{
    mWidth = aWidth;
    mHeight = aHeight;
    invalidate();
}

void BusyIndicator::setVisible(bool aVisible)
{
    Widget::setVisible(aVisible);
    // Hiding stops the animation in any case, but showing starts it only on a stage. Off the stage
    // the start is left to the ADDED_TO_STAGE listener.
    if (!aVisible)
    {
        stop();
    }
    else if (stage() != nullptr)
    {
        start();
    }
}

void BusyIndicator::start()
{
    addFrameListener(mStep);
}

void BusyIndicator::stop()
{
    removeFrameListener(mStep);
}

void BusyIndicator::measure()
{
    setPreferredSize(mWidth, mHeight);
}

void BusyIndicator::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
}

void BusyIndicator::step(double aElapsed)
{
    const int before = static_cast<int>(std::floor(mPhase * SPOKES));
    mPhase += aElapsed;
    // Keeps the phase, counted in turns, within 0 up to but not including 1, so the slot numbers
    // stay 0 to 11. From 0.95, a step of 0.1 gives 1.05 and then 0.05: slot 11 becomes slot 0.
    mPhase -= std::floor(mPhase);
    const int now = static_cast<int>(std::floor(mPhase * SPOKES));
    if (now == before)
    {
        return;
    }
    // The shorter side sets the ring, so it fits a box of any shape. In a box of 40 by 20 the
    // radius is 10, the centre (20, 10), and each spoke runs from 5 to 10 away from the centre.
    const double side = std::min(layoutWidth(), layoutHeight());
    const double radius = side / 2;
    const double centreX = layoutWidth() / 2;
    const double centreY = layoutHeight() / 2;
    platform::Graphics& g = graphics();
    g.clear();
    platform::LineStyle style;
    style.thickness = pixelSize(side / 10);
    style.color = mColor;
    for (int i = 0; i < SPOKES; ++i)
    {
        // k is how many places spoke i trails the bright one, which has k = 0. At now = 1 that is
        // spoke 11, and spoke 0, bright one slot earlier, has k = 1 and opacity 0.75. From k = 3
        // on the limit of 0.67 holds the opacity at 0.33.
        const int k = (now + i) % SPOKES;
        style.alpha = 1 - std::min(0.67, k / 4.0);
        g.lineStyle(style);
        const auto [dx, dy] = directions()[static_cast<std::size_t>(i)];
        g.moveTo(centreX + radius / 2 * dx, centreY + radius / 2 * dy);
        g.lineTo(centreX + radius * dx, centreY + radius * dy);
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
