#pragma once

#include "vuzadureza/tavrin/util/OrderedSet.h"

namespace vuzadureza::tavrin::rummi {

class Updatable;

// The per-frame driver of the objects that live for the whole run (the turn
// timer among them). The frame hook stores the frame's elapsed seconds, then
// updates every registered object over a snapshot of the set, so that one
// registered during the pass is first updated in the next frame.
class Updater
{
public:
    // Only the frame hook calls these two.
    void start(double aElapsed) { mElapsed = aElapsed; }
    void update();

    // The elapsed seconds of the current frame.
    double elapsed() const { return mElapsed; }

    // Registers an object for the rest of the run; registering it again keeps one entry.
    void add(Updatable& aUpdated) { mUpdated.add(&aUpdated); }
    bool contains(const Updatable& aUpdated) const;
    // Whether a registered object has work for the next update.
    bool busy() const;
    std::size_t size() const { return mUpdated.size(); }

private:
    double mElapsed = 0;
    util::OrderedSet<Updatable*> mUpdated;
};

} // namespace vuzadureza::tavrin::rummi
