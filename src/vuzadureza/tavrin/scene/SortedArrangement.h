#pragma once

#include "vuzadureza/tavrin/scene/HandArrangement.h"

#include <functional>

namespace vuzadureza::tavrin::scene
{

// A sorted rack: by suit (hand sort 1) or by value (any other sort), jokers first in both. It
// keeps no gaps, ignores order strings and drop columns, and offers no gap menu.
class SortedArrangement final : public HandArrangement
{
  public:
    // Reads the hand sort in force at each sync.
    explicit SortedArrangement(std::function<int()> aHandSort) : mHandSort(std::move(aHandSort)) {}

    // Comparators: negative, zero or positive. Two copies of one face compare equal.
    static int bySuit(const cards::CardId* aA, const cards::CardId* aB);
    static int byValue(const cards::CardId* aA, const cards::CardId* aB);

    const Cards& cards() const { return mCards; }

    void sync(const Cards& aCards) override;
    Slot targetPosition(const Cards& aCards) const override;
    Slot slotOf(const cards::CardId* aCard) const override;
    void insertAt(const Cards& /*aCards*/, int /*aColumn*/) override {}
    std::optional<std::vector<GapChoice>> menuButtons() const override { return std::nullopt; }
    std::string order() const override;
    void setOrder(std::string_view /*aOrder*/) override {}

  private:
    Cards sorted(Cards aCards) const;

    std::function<int()> mHandSort;
    Cards mCards;
};

} // namespace vuzadureza::tavrin::scene
