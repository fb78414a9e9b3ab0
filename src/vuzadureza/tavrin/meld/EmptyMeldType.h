#pragma once

#include "vuzadureza/tavrin/meld/MeldType.h"

namespace vuzadureza::tavrin::meld {

// The kind of a meld without cards: it takes any cards at position 0.
class EmptyMeldType : public MeldType
{
public:
    using MeldType::MeldType;

    MeldKind kind() const override { return MeldKind::EMPTY; }
    void refresh() override;
    void positionsForMeld(Meld& aAdded, Positions& aPositions) override;
    void insert(double aPosition, Meld& aAdded) override;
    bool canRemoveAt(int aIndex) override;
};

} // namespace vuzadureza::tavrin::meld
