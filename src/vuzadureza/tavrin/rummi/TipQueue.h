#pragma once

namespace vuzadureza::tavrin::rummi {

// The first-run tips the live context queues at the start of the human's turn,
// and what the settings screen asks of them. The tip manager implements it.
class TipQueue
{
public:
    virtual ~TipQueue() = default;

    virtual void queueGameTips() = 0;
    virtual void queueSpareTip() = 0;
    // The hand tip beside the panel of that opponent seat.
    virtual void queueHandTip(int aSeat) = 0;
    virtual void showScrollTips() = 0;
    // Some tip has been shown; every tip can be shown again.
    virtual bool anyShown() const = 0;
    virtual void reset() = 0;
};

} // namespace vuzadureza::tavrin::rummi
