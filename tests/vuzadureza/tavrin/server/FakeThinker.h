#pragma once

#include "vuzadureza/tavrin/thinker/Thinker.h"

#include <vector>

namespace vuzadureza::tavrin::server {

// A computer opponent that only notes the turns it is asked to play.
class FakeThinker final : public thinker::Thinker
{
public:
    void think(int aSeat, const position::Position& /*aPosition*/, thinker::Bot& /*aBot*/) override
    {
        seats.push_back(aSeat);
    }
    void cancelAll() override { ++cancels; }

    std::vector<int> seats;
    int cancels = 0;
};

} // namespace vuzadureza::tavrin::server
