#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::position {

class TableMeld;

// The melds lying on the table, by id in the order they were laid. Ids start at 1
// and are never reused on one tabletop; a copy goes on from the copied counter.
//
// Each table meld is its own heap object, so a meld keeps its address while it
// splits (the split-off part is laid while the meld is being cut) and while other
// melds come and go.
class Tabletop
{
public:
    explicit Tabletop(context::Context& aContext);
    // A copy of every meld under its own id, and of the id counter, bound to the context.
    Tabletop(context::Context& aContext, const Tabletop& aOther);
    ~Tabletop();

    Tabletop(const Tabletop&) = delete;
    Tabletop& operator=(const Tabletop&) = delete;

    context::Context& context() const { return mContext; }

    std::size_t size() const { return mMelds.size(); }
    bool empty() const { return mMelds.empty(); }
    std::vector<int> ids() const { return mMelds.keys(); }
    // The meld of the id, or nullptr.
    TableMeld* meld(int aId) const;
    // The meld at a place in map order, 0 to size() - 1.
    TableMeld& meldAt(std::size_t aIndex) const { return *mMelds.valueAt(aIndex); }
    std::vector<TableMeld*> melds() const;
    // The first meld in map order that holds the card, or nullptr.
    TableMeld* meldOf(const cards::CardId* aCard) const;
    // The cards of all melds, meld after meld, each in its own order.
    std::vector<const cards::CardId*> allCards() const;

    // A whole table meld that was picked up may be laid again only while the human
    // plays (the turn control accepts input), with no rule test; any other meld as
    // the turn control allows.
    bool canLay(const meld::Meld& aMeld);
    // Lays a table meld of the meld's cards under a new id, at the end, tells the
    // turn control and answers the id. The given meld is left as it is: the caller
    // clears it.
    int lay(const meld::Meld& aMeld);
    // Drops the meld of the id, if any. Always true.
    bool remove(int aId);

    // A meld has the id, the turn control lets all its cards be picked, and the
    // receiving meld takes it whole.
    bool canTakeInto(int aId, meld::Meld& aMeld);
    // Moves the whole table meld of the id into the receiving meld, when allowed,
    // and tells the turn control.
    bool takeInto(int aId, meld::Meld& aMeld);
    // Without a rule test: moves the whole meld into the receiving meld and marks
    // that meld moved whole, so that it can only be laid again (the human's drag of
    // a meld to another place).
    void pickUp(int aId, meld::Meld& aMeld);

    // Every meld re-derives its kind.
    void refreshTypes();
    // Every meld holds at least 3 cards; true for an empty table.
    bool allComplete() const;
    // The points of the melds of at least 3 cards whose cards were all loose at the
    // start of the turn; the cards of exactly those melds are added to the set.
    int handMeldPoints(meld::CardSet& aCards) const;
    int freeJokerCount() const;

    // The same melds (the same cards in any order), matched by their first cards;
    // ids and the order of the melds take no part.
    bool sameAs(const Tabletop& aOther) const;

    // The meld texts in map order.
    std::vector<std::string> serialize() const;
    // Lays a table meld for each non-empty text (TableMeld::deserialize), in order,
    // under new ids, without telling the turn control. Throws ReadError for a code
    // that names no card, a row that no meld kind accepts and a marked set that is none.
    void deserialize(const std::vector<std::string>& aTexts);

private:
    friend class TableMeld;

    // The next id; the counter goes up.
    int nextId() { return mNextId++; }
    // Lays a new table meld of a cut-off row and tells the turn control.
    TableMeld& layRow(meld::CardRow aCards);
    TableMeld& add(std::unique_ptr<TableMeld> aMeld);

    context::Context& mContext;
    int mNextId = 1;
    util::OrderedMap<int, std::unique_ptr<TableMeld>, 16> mMelds;
    // The meld removed last. A meld may take itself off the table as the last step
    // of its own call, and a caller may still hold it, so it lives on until the
    // next removal.
    std::unique_ptr<TableMeld> mRemoved;
};

} // namespace vuzadureza::tavrin::position
