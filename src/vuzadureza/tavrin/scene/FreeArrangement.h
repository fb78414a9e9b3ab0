#pragma once

#include "vuzadureza/tavrin/scene/HandArrangement.h"

namespace vuzadureza::tavrin::scene
{

// The player's own order: slots from left to right, each a card or a gap (nullptr). After every
// sync each card of the rack stands exactly once, no gap is last and no two gaps stand side by
// side. Dropped cards go in before the card of the drop column; other cards join at the end.
class FreeArrangement final : public HandArrangement
{
  public:
    FreeArrangement() = default;
    // Starts from these slots (a switch from a sorted order).
    explicit FreeArrangement(Cards aSlots) : mSlots(std::move(aSlots)) {}

    const Cards& slots() const { return mSlots; }

    void sync(const Cards& aCards) override;
    Slot targetPosition(const Cards& aCards) const override;
    Slot slotOf(const cards::CardId* aCard) const override;
    void insertAt(const Cards& aCards, int aColumn) override;
    std::optional<std::vector<GapChoice>> menuButtons() const override;
    std::string order() const override;
    void setOrder(std::string_view aOrder) override;

    // A gap before the card of slot aIndex; nothing unless that slot holds a card that follows a card.
    bool insertGap(int aIndex);
    // Removes the gap of slot aIndex; nothing unless that slot is a gap.
    bool removeGap(int aIndex);

  private:
    bool holdsCard(int aIndex) const;

    Cards mSlots;
    int mInsertColumn = 0;
    Cards mPending;
};

} // namespace vuzadureza::tavrin::scene
