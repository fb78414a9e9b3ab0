#pragma once

namespace vuzadureza::tavrin::util::zarvogui
{

// The numbers of a slider: a range from minimum to maximum and a value inside it, snapped to whole steps of
// the interval counted from the minimum. Ranges are repaired rather than refused: a minimum written above
// the maximum pulls the maximum up (and the reverse), and a value outside the range is limited to it.
class SliderRange
{
  public:
    SliderRange(double aMinimum = 0, double aMaximum = 100, double aValue = 0, double aInterval = 1);

    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    double value() const { return mValue; }
    // Above 0 the value snaps to steps; otherwise it is continuous.
    double interval() const { return mInterval; }

    void setMinimum(double aMinimum);
    void setMaximum(double aMaximum);
    void setValue(double aValue);
    void setInterval(double aInterval);

    // The value for a fraction 0..1 of the range, limited and snapped.
    void setFraction(double aFraction);
    // Where the value lies in the range, 0..1; 0 for an empty range.
    double fraction() const;

    // The nearest step from aMinimum (halves going up); a step beyond aMaximum falls back by one, so the
    // maximum itself is reachable only when it lies on a step.
    static double snap(double aValue, double aMinimum, double aMaximum, double aInterval);

  private:
    void limitAndSnap();

    double mMinimum;
    double mMaximum;
    double mValue;
    double mInterval;
};

} // namespace vuzadureza::tavrin::util::zarvogui
