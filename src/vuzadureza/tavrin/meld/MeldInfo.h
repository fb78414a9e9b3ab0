#pragma once

namespace vuzadureza::tavrin::meld {

// A meld's short description, by which the table arranger orders the melds on the
// table: runs apart from the rest, by suit and first value; the others by value.
class MeldInfo
{
public:
    bool isRun = false;
    // The run's suit; -1 for anything but a run.
    int suit = -1;
    // A run's first value (the value of its card after the floating jokers before
    // it), a set's value; 0 otherwise.
    int firstValue = 0;
    // A run's last value, a set's value; 0 otherwise.
    int lastValue = 0;

    void clear()
    {
        isRun = false;
        suit = -1;
        firstValue = 0;
        lastValue = 0;
    }
    void setRun(int aSuit, int aFirstValue, int aLastValue)
    {
        isRun = true;
        suit = aSuit;
        firstValue = aFirstValue;
        lastValue = aLastValue;
    }
    void setSet(int aValue)
    {
        isRun = false;
        suit = -1;
        firstValue = aValue;
        lastValue = aValue;
    }
};

} // namespace vuzadureza::tavrin::meld
