#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <string>

namespace vuzadureza::tavrin::thinker {

// One card of a plan step together with the kind of place it comes from. The
// kind is a priority number that also says which source of a face to prefer, a
// lower number being better: a loose card (lying in an invalid table meld of the
// plan's position) has the depth at which it became loose, a hand card HAND, a
// spare-slot card SPARE, a spare card of a table meld (it leaves without breaking
// the meld) TABLE_SPARE, a card that may break its table meld TABLE_BREAK.
//
// Sources are small values. Only the card pool links a meld-breaking source to an
// alternate of the same face from another meld; a step keeps its sources without
// that link.
class CardSource
{
public:
    static constexpr int HAND = 200;
    static constexpr int SPARE = 201;
    static constexpr int TABLE_SPARE = 202;
    static constexpr int TABLE_BREAK = 203;

    CardSource() = default;

    static CardSource loose(const cards::CardId* aCard, int aDepth) { return {aCard, aDepth, nullptr, 0}; }
    static CardSource hand(const cards::CardId* aCard, int aSeat) { return {aCard, HAND, nullptr, aSeat}; }
    static CardSource spare(const cards::CardId* aCard, int aSlot) { return {aCard, SPARE, nullptr, aSlot}; }
    static CardSource tableSpare(const cards::CardId* aCard, const cards::CardId* aMeldId)
    {
        return {aCard, TABLE_SPARE, aMeldId, 0};
    }
    static CardSource tableBreak(const cards::CardId* aCard, const cards::CardId* aMeldId)
    {
        return {aCard, TABLE_BREAK, aMeldId, 0};
    }

    const cards::CardId* card() const { return mCard; }
    const cards::FaceId* face() const { return mCard->face(); }
    int priority() const { return mPriority; }
    // The first card of the table meld the card comes from (table spare and breaking
    // sources), else nullptr.
    const cards::CardId* meldId() const { return mMeldId; }
    // The seat of a hand source, the slot of a spare source.
    int place() const { return mPlace; }

    bool isLoose() const { return mPriority < HAND; }
    bool isHand() const { return mPriority == HAND; }
    bool isLooseOrHand() const { return mPriority <= HAND; }
    bool isJoker() const { return mCard->isJoker(); }

    // Another meld-breaking source of the same face that may be used instead.
    const CardSource* alternate() const { return mAlternate; }
    // Only a meld-breaking source takes an alternate; a later one replaces an earlier.
    void setAlternate(const CardSource* aAlternate);
    // The same source without its alternate, as a step keeps it.
    CardSource withoutAlternate() const;

    // May aOther join a step that holds this source: never two spare cards of one
    // table meld, nor two breaking cards of one meld unless one is a joker.
    bool admits(const CardSource& aOther) const;
    // May this source be added to the table meld of that first card: never back to
    // the meld it comes from.
    bool mayGoTo(const cards::CardId* aMeldId) const;

    std::string toString() const { return mCard->toString(); }

    friend bool operator==(const CardSource& aA, const CardSource& aB)
    {
        return aA.mCard == aB.mCard && aA.mPriority == aB.mPriority && aA.mMeldId == aB.mMeldId &&
               aA.mPlace == aB.mPlace;
    }

private:
    CardSource(const cards::CardId* aCard, int aPriority, const cards::CardId* aMeldId, int aPlace)
        : mCard(aCard), mPriority(aPriority), mMeldId(aMeldId), mPlace(aPlace)
    {
    }

    bool fromSameMeld(const CardSource& aOther) const
    {
        return mMeldId != nullptr && aOther.mMeldId == mMeldId;
    }

    const cards::CardId* mCard = nullptr;
    int mPriority = 0;
    const cards::CardId* mMeldId = nullptr;
    int mPlace = 0;
    const CardSource* mAlternate = nullptr;
};

} // namespace vuzadureza::tavrin::thinker
