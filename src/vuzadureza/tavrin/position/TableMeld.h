#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::position {

class Tabletop;

// A meld lying on the table under an id. It may be split by an inner insert or
// removal (the split-off part is laid as a new table meld), asks the turn control
// before a card leaves it, tells it when cards were added, and leaves the table
// when its last card goes.
class TableMeld : public meld::Meld
{
public:
    // A table meld of these cards under a new id of the tabletop. A row that no
    // meld kind accepts throws std::invalid_argument.
    TableMeld(Tabletop& aTabletop, meld::CardRow aCards);
    // A table meld holding a copy of the meld's cards, under a new id.
    TableMeld(Tabletop& aTabletop, const meld::Meld& aMeld);
    // A copy of a table meld for the tabletop of another position, under the same id.
    TableMeld(Tabletop& aTabletop, const TableMeld& aOther);

    Tabletop& tabletop() const { return mTabletop; }
    int id() const { return mId; }

    // The turn control must let the card be picked from the table, then the
    // meld's own rules.
    bool canRemoveAt(int aIndex) override;
    // The meld's removal (which may split it); an emptied meld leaves the table.
    bool removeAt(int aIndex) override;

    // Moves the card at the index into the receiving meld. Into cards being moved,
    // the turn control's joker rules must first let the card join them; then this
    // meld must let it go and the receiver must take it.
    bool takeInto(int aIndex, meld::Meld& aMeld);
    // takeInto at the card's index; false when the card is not here.
    bool moveCardInto(const cards::CardId* aCard, meld::Meld& aMeld);

    // Leads the text of a set whose cards alone would not read back as a set: one
    // natural card with bound jokers (A5 J0 J1 after B5 left reads as the run 5 6 7).
    static constexpr char SET_MARK = 's';

    // The card codes in meld order; a set of fewer than two natural cards starts
    // with SET_MARK, so that it reads back as a set of that card's value.
    std::string serialize() const;
    // A table meld of the decoded cards under a new id, not yet on the table: of the
    // kind detected from the cards, or a set when the text starts with SET_MARK.
    // Throws ReadError for a code that names no card, a row no kind accepts and a
    // marked row that is no set.
    static std::unique_ptr<TableMeld> deserialize(Tabletop& aTabletop, std::string_view aText);
    // The cards of a saved text, in meld order. Throws ReadError for a bad code.
    static std::vector<const cards::CardId*> cardsOf(std::string_view aText);

protected:
    void onAdded() override;
    // Lays the cut-off cards on the table as a new table meld.
    meld::Meld* splitOff(meld::CardRow aCards) override;

private:
    Tabletop& mTabletop;
    int mId;
};

} // namespace vuzadureza::tavrin::position
