#pragma once

#include <cstdint>
#include <deque>

namespace vuzadureza::tavrin::util::zarvogui
{

// The motion arithmetic of scrolling, free of any widget: the rubber band beyond the edges, the decay of a
// fling, the speed of an animated scroll, and the window of recent positions that gives the release
// velocity. Lengths are in pixels unless a name says units.
class ScrollPhysics
{
  public:
    ScrollPhysics() = delete;

    // Coasting velocity is multiplied by exp(−DECAY × seconds) each frame (four times that beyond an edge).
    static constexpr double DECAY = 3;
    static constexpr double EDGE_DECAY_FACTOR = 4;
    // Samples younger than this give the release velocity.
    static constexpr std::int64_t VELOCITY_WINDOW_MILLIS = 200;
    // The content never goes further than this many units beyond an edge.
    static constexpr double RUBBER_UNITS = 6;

    // The shown position for a free position in one axis: the free position inside [0, content − visible],
    // else the edge plus L·(1 − exp(−excess / L)) with L = aRubberLength; 0 when the content fits.
    static double rubberBand(double aRequested, double aContentSize, double aVisibleSize,
                             double aRubberLength);

    // exp(−DECAY × aElapsed), or its EDGE_DECAY_FACTOR-th power beyond an edge.
    enum class Edge
    {
        INSIDE,
        BEYOND
    };
    static double decay(double aElapsedSeconds, Edge aEdge);

    // Pixels per second of an animated scroll over aDistance pixels: 10 × √(distance in units) units per
    // second, so that d units take √d / 10 seconds.
    static double animatedScrollSpeed(double aDistance, double aUnit);
    static double animatedScrollSeconds(double aDistance, double aUnit);
};

// The shown positions of the last VELOCITY_WINDOW_MILLIS of a drag, and the velocity they give at release.
class VelocitySamples
{
  public:
    struct Sample
    {
        std::int64_t millis;
        double x;
        double y;
    };

    void clear() { mSamples.clear(); }
    // Appends the sample, then drops those no younger than the window (the newest always stays).
    void add(std::int64_t aMillis, double aX, double aY);
    bool empty() const { return mSamples.empty(); }
    std::size_t size() const { return mSamples.size(); }
    // Milliseconds from the oldest to the newest sample.
    std::int64_t span() const;

    // Pixels per second from the oldest to the newest sample; (0, 0) when they span no time.
    struct Velocity
    {
        double x = 0;
        double y = 0;
    };
    Velocity velocity() const;

  private:
    std::deque<Sample> mSamples;
};

} // namespace vuzadureza::tavrin::util::zarvogui
