#pragma once

#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/meld/RunView.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"

#include <optional>

namespace vuzadureza::tavrin::meld {

// The kind of a row of free jokers only. Seen as a run it is a run of floating
// jokers; seen as a set, a set of no value and no suits yet.
class JokerMeldType : public MeldType
{
public:
    using MeldType::MeldType;

    // The row is not empty and every card is a free joker.
    static bool matches(const Meld& aMeld);

    MeldKind kind() const override { return MeldKind::JOKERS; }
    void refresh() override;
    RunMeldType* asRun() override;
    SetMeldType* asSet() override;
    void positionsForMeld(Meld& aAdded, Positions& aPositions) override;
    void insert(double aPosition, Meld& aAdded) override;
    int freeJokerCount() const override { return meld().size(); }

private:
    // Made afresh for each question, since the row may have changed since the last.
    RunView mRunView;
    std::optional<SetMeldType> mSetView;
};

} // namespace vuzadureza::tavrin::meld
