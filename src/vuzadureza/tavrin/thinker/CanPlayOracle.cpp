/*
 * Forwards the must-play question unchanged to SearchThinker's static search, keeping no state of
 * its own.
 */
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"

#include "vuzadureza/tavrin/thinker/SearchThinker.h"

namespace vuzadureza::tavrin::thinker {

bool CanPlayOracle::canPlay(context::Context& aContext, const cards::CardId* aExtraCard)
{
    return SearchThinker::canPlay(aContext, aExtraCard);
}

} // namespace vuzadureza::tavrin::thinker
