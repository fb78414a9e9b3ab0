#pragma once

namespace vuzadureza::tavrin::util::zarvogui
{

// The numbers behind a classic scroll bar: a total amount, the visible part of it and the value (the start
// of the visible part), kept in [0, total − visible]; plus the arithmetic of its track: how far a click
// pages, how long the thumb is and where it stands, and what value a thumb drag gives.
class ScrollRange
{
  public:
    double total() const { return mTotal; }
    double visibleAmount() const { return mVisible; }
    double value() const { return mValue; }
    // Each write limits the visible amount to the total and the value to its range.
    void setTotal(double aTotal);
    void setVisibleAmount(double aVisible);
    void setValue(double aValue);
    void setValues(double aValue, double aTotal, double aVisible);

    // The largest value: total − visible, at least 0.
    double maximumValue() const;

    // How far one click on the track moves the value: aPageSize when set (not a number means unset),
    // else visible − aLineStep.
    double page(double aPageSize, double aLineStep) const;

    // The thumb along a track of aTrackLength: its length and its offset from the track's start. With a
    // total of 0 the thumb fills the track.
    double thumbLength(double aTrackLength) const;
    double thumbOffset(double aTrackLength) const;

    // The value after dragging the thumb by aOffset pixels from where it stood at aValueAtPress. A thumb
    // as long as the track does not move.
    double dragValue(double aValueAtPress, double aOffset, double aTrackLength) const;

  private:
    void normalise();

    double mTotal = 100;
    double mVisible = 25;
    double mValue = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
