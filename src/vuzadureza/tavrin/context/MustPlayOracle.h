#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"

namespace vuzadureza::tavrin::context {

class Context;

// The question behind the must-play rule: can the seat in turn play at least one
// step? The computer opponent answers it with a synchronous search on a copy of
// the context; the application installs it at start-up and tests install a fake.
// While none is installed nobody can play, so the rule never binds.
class MustPlayOracle : public util::InstalledPort<MustPlayOracle>
{
public:
    virtual ~MustPlayOracle() = default;

    // Whether the seat in turn of aContext can play, with aExtraCard (the card just
    // drawn, not yet in the hand; nullptr for none) counted as one of its cards.
    // The answer must leave aContext untouched: the search works on a copy.
    virtual bool canPlay(Context& aContext, const cards::CardId* aExtraCard) = 0;
};

} // namespace vuzadureza::tavrin::context
