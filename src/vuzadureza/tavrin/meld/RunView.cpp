/*
 * Puts a run kind into the variant in place of the one held before, so references to the earlier
 * view end with make(). An unknown aces rule throws before that and leaves the earlier view.
 */
#include "vuzadureza/tavrin/meld/RunView.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <stdexcept>

namespace vuzadureza::tavrin::meld {

RunMeldType& RunView::make(Meld& aMeld)
{
    const std::string& aces = aMeld.context().gameType().aces();
    RunMeldType* run = nullptr;
    if (aces == rummi::GameType::LOW)
    {
        run = &mRun.emplace<LowRunMeldType>(aMeld);
    }
    else if (aces == rummi::GameType::ACES_BOTH)
    {
        run = &mRun.emplace<RoundRunMeldType>(aMeld);
    }
    else
    {
        throw std::invalid_argument("unknown aces rule \"" + aces + "\"");
    }
    run->analyse();
    return *run;
}

} // namespace vuzadureza::tavrin::meld
