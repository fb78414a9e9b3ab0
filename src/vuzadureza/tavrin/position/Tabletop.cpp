/*
 * Owns the table's melds in an ordered map from id to heap object and walks that map in order for
 * lookups, points and comparison. New melds enter through add and leave through remove; lay,
 * layRow, takeInto and pickUp wrap these two and then tell the turn control, while deserialize and
 * a direct remove do not call it. canLay and canTakeInto only answer whether a move is allowed.
 */
#include "vuzadureza/tavrin/position/Tabletop.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/TableMeld.h"


namespace vuzadureza::tavrin::position {

using cards::CardId;

Tabletop::Tabletop(context::Context& aContext) : mContext(aContext)
{
}

// The copied melds keep their ids, so the counter has to come along: with melds 1 and 4 and the
// counter at 5, the next meld laid here gets 5 and cannot clash with a copied one. The other
// table's last removed meld is not copied.
Tabletop::Tabletop(context::Context& aContext, const Tabletop& aOther)
    : mContext(aContext), mNextId(aOther.mNextId)
{
    for (std::size_t i = 0; i < aOther.mMelds.size(); ++i)
    {
        const TableMeld& other = *aOther.mMelds.valueAt(i);
        mMelds.put(other.id(), std::make_unique<TableMeld>(*this, other));
    }
}

Tabletop::~Tabletop() = default;

TableMeld* Tabletop::meld(int aId) const
{
    // The map answers a pointer to its stored unique_ptr, or null for an unknown id, so null has
    // to be tested before the second step to the meld.
    const auto* meld = mMelds.get(aId);
    return meld == nullptr ? nullptr : meld->get();
}

// The pointers do not own the melds: after its meld is removed, a pointer stays usable only until
// the next removal.
std::vector<TableMeld*> Tabletop::melds() const
{
    std::vector<TableMeld*> melds;
    melds.reserve(mMelds.size());
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        melds.push_back(mMelds.valueAt(i).get());
    }
    return melds;
}

TableMeld* Tabletop::meldOf(const CardId* aCard) const
{
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        if (mMelds.valueAt(i)->contains(aCard))
        {
            return mMelds.valueAt(i).get();
        }
    }
    return nullptr;
}

std::vector<const CardId*> Tabletop::allCards() const
{
    std::vector<const CardId*> cards;
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        const meld::CardRow& row = mMelds.valueAt(i)->row();
        cards.insert(cards.end(), row.begin(), row.end());
    }
    return cards;
}

bool Tabletop::canLay(const meld::Meld& aMeld)
{
    context::TurnControl& control = mContext.turnControl();
    return aMeld.movedWhole() ? control.acceptsInput() : control.mayDropOnTable(aMeld.span());
}

// Runs no rule test itself, so a caller that must obey the rules asks canLay first.
int Tabletop::lay(const meld::Meld& aMeld)
{
    const int id = add(std::make_unique<TableMeld>(*this, aMeld)).id();
    mContext.turnControl().toTable();
    return id;
}

TableMeld& Tabletop::layRow(meld::CardRow aCards)
{
    TableMeld& meld = add(std::make_unique<TableMeld>(*this, std::move(aCards)));
    mContext.turnControl().toTable();
    return meld;
}

TableMeld& Tabletop::add(std::unique_ptr<TableMeld> aMeld)
{
    // The reference is taken before the move, because aMeld is null afterwards. The meld itself
    // does not move in memory, so the reference stays good.
    TableMeld& meld = *aMeld;
    mMelds.put(meld.id(), std::move(aMeld));
    return meld;
}

bool Tabletop::remove(int aId)
{
    // An unknown id leaves mRemoved alone. A found meld takes its place there, which destroys the
    // one removed before it.
    if (auto removed = mMelds.remove(aId))
    {
        mRemoved = std::move(*removed);
    }
    return true;
}

bool Tabletop::canTakeInto(int aId, meld::Meld& aMeld)
{
    TableMeld* meld = this->meld(aId);
    // The null test comes first because both tests after it read the meld.
    return meld != nullptr && mContext.turnControl().mayPickFromTable(meld->span()) && aMeld.canAddMeld(*meld);
}

bool Tabletop::takeInto(int aId, meld::Meld& aMeld)
{
    // canTakeInto has shown that the id exists, so the second lookup can be dereferenced. When
    // either step refuses, the meld stays on the table and the turn control hears nothing.
    if (!canTakeInto(aId, aMeld) || !aMeld.addMeld(*meld(aId)))
    {
        return false;
    }
    remove(aId);
    mContext.turnControl().fromTable();
    return true;
}

void Tabletop::pickUp(int aId, meld::Meld& aMeld)
{
    TableMeld* meld = this->meld(aId);
    if (meld == nullptr || !aMeld.addMeld(*meld))
    {
        return;
    }
    remove(aId);
    // Set only once the cards are over, so a refused pick-up leaves the mark as it was. canLay
    // reads it and then asks only whether input is accepted.
    aMeld.setMovedWhole(true);
    mContext.turnControl().fromTable();
}

void Tabletop::refreshTypes()
{
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        mMelds.valueAt(i)->refresh();
    }
}

bool Tabletop::allComplete() const
{
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        if (!mMelds.valueAt(i)->isValid())
        {
            return false;
        }
    }
    return true;
}

int Tabletop::handMeldPoints(meld::CardSet& aCards) const
{
    context::TurnControl& control = mContext.turnControl();
    int points = 0;
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        const TableMeld& meld = *mMelds.valueAt(i);
        // With two valid melds of 12 and 30 points of which only the second was loose, the result
        // is 30 and the set gains only the second meld's cards.
        if (meld.isValid() && control.wereLoose(meld.span()))
        {
            points += meld.points();
            aCards.addAll(meld.row());
        }
    }
    return points;
}

int Tabletop::freeJokerCount() const
{
    int count = 0;
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        count += mMelds.valueAt(i)->freeJokerCount();
    }
    return count;
}

bool Tabletop::sameAs(const Tabletop& aOther) const
{
    const std::size_t count = mMelds.size();
    if (count != aOther.mMelds.size())
    {
        return false;
    }
    // Each meld of the other table must match a distinct meld of this one with the
    // same first card; with equal counts that leaves none of ours unmatched.
    std::vector<bool> matched(count, false);
    for (std::size_t j = 0; j < count; ++j)
    {
        const TableMeld& other = *aOther.mMelds.valueAt(j);
        bool found = false;
        for (std::size_t i = 0; i < count && !found; ++i)
        {
            const TableMeld& ours = *mMelds.valueAt(i);
            // The matched flag keeps one of our melds from answering for two of the other table's.
            // Melds starting with cards A and B here and B and A there pair up as 1 with 0, then 0
            // with 1.
            if (!matched[i] && ours.first() == other.first())
            {
                if (!ours.sameAs(other))
                {
                    return false;
                }
                matched[i] = true;
                found = true;
            }
        }
        if (!found)
        {
            return false;
        }
    }
    return true;
}

std::vector<std::string> Tabletop::serialize() const
{
    std::vector<std::string> texts;
    texts.reserve(mMelds.size());
    for (std::size_t i = 0; i < mMelds.size(); ++i)
    {
        texts.push_back(mMelds.valueAt(i)->serialize());
    }
    return texts;
}

void Tabletop::deserialize(const std::vector<std::string>& aTexts)
{
    for (const std::string& text : aTexts)
    {
        // Melds already on the table stay, since nothing is cleared first. An empty text is
        // skipped without using up a place in the map.
        if (!text.empty())
        {
            add(TableMeld::deserialize(*this, text));
        }
    }
}

} // namespace vuzadureza::tavrin::position
