#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::cards
{
class CardId;
}

namespace vuzadureza::tavrin::scene
{

// The order of the cards in the rack, held by one of two strategies: the player's own order with
// single gaps, or a sort. A slot is a column of the rack (its row is always 0).
class HandArrangement
{
  public:
    using Cards = std::vector<const cards::CardId*>;

    struct Slot
    {
        int column = 0;
        int row = 0;
        bool operator==(const Slot&) const = default;
    };

    // What a gap button of the menu does to its slot.
    enum class GapKind
    {
        INSERT = 1,
        REMOVE = 2
    };
    struct GapChoice
    {
        GapKind kind = GapKind::INSERT;
        int index = 0;
        bool visible = false;
    };

    virtual ~HandArrangement() = default;

    // Brings the order in line with the cards of the rack (given in the rack's own order).
    virtual void sync(const Cards& aCards) = 0;
    // Where cards coming into the hand will stand.
    virtual Slot targetPosition(const Cards& aCards) const = 0;
    virtual Slot slotOf(const cards::CardId* aCard) const = 0;
    // The cards of the next sync go to this column (free order only).
    virtual void insertAt(const Cards& aCards, int aColumn) = 0;
    // One choice per slot, or none when the order offers no gap menu.
    virtual std::optional<std::vector<GapChoice>> menuButtons() const = 0;
    // The hand order string: two-character items, card codes or the gap token.
    virtual std::string order() const = 0;
    virtual void setOrder(std::string_view aOrder) = 0;
};

} // namespace vuzadureza::tavrin::scene
