#pragma once

#include "vuzadureza/tavrin/server/Move.h"

namespace vuzadureza::tavrin::server {

// A rest of the given seconds in the live scene's queue (the computer opponent
// in timed games); no position changes.
class PauseMove final : public Move
{
public:
    explicit PauseMove(double aSeconds) : mSeconds(aSeconds) {}

    double seconds() const { return mSeconds; }

    void perform(Stage& aStage) override;

private:
    double mSeconds;
};

} // namespace vuzadureza::tavrin::server
