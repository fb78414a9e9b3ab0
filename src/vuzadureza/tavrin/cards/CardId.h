#pragma once

#include "vuzadureza/tavrin/cards/FaceId.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::cards {

class CardId;

// A read-only run of cards: a meld's row, a hand, the cards handed to a rule check.
using CardSpan = std::span<const CardId* const>;

// One physical card of the two decks in play: a face, the deck copy it belongs to
// and, for a joker, which of the two jokers it is. Cards are pooled: the 104
// naturals and the two jokers each exist as exactly one object, so every part of
// the game holds cards as `const CardId*` and compares them by identity.
//
// A card's code is two lowercase hex digits, one byte: bits 0-3 the value (0 for
// a joker), bits 4-5 the suit or joker index, bits 6-7 the deck. It is the form of
// cards in every saved form; decoding refuses codes that name no pooled card.
class CardId
{
public:
    static constexpr int DECKS = 2;
    static constexpr int JOKERS = 2;
    static constexpr int COUNT = DECKS * FaceId::SUIT_COUNT * FaceId::MAX_VALUE + JOKERS;

    // The pooled card of a face in deck 0 or 1; given the joker face, the joker
    // whose joker index equals aDeck. Throws std::out_of_range for another deck.
    static const CardId* of(const FaceId* aFace, int aDeck);
    // The pooled joker of that index (0 or 1); aDeck is not consulted.
    static const CardId* joker(int aJokerIndex, int aDeck = 0);

    const FaceId* face() const { return mFace; }
    int jokerIndex() const { return mJokerIndex; }
    int deck() const { return mDeck; }
    bool isJoker() const { return mFace->isJoker(); }
    int suit() const { return mFace->suit(); }
    int value() const { return mFace->value(); }

    // The two-digit code.
    std::string serialize() const;
    // The card of a two-digit code (either case of hex digit). Throws
    // std::invalid_argument for a code that names no pooled card: not two hex
    // digits, a value of 14 or 15, a natural of deck 2 or 3, a joker index of 2 or 3.
    static const CardId* deserialize(std::string_view aCode);

    // The concatenated codes, in list order; the empty text for no cards.
    static std::string serializeAll(CardSpan aCards);
    // Appends the cards of a code text, in text order. The whole text is checked
    // first: a text of odd length or with any bad code throws std::invalid_argument
    // and appends nothing.
    static void deserializeAll(std::string_view aText, std::vector<const CardId*>& aCards);

    // All cards of the decks, deck by deck: the 52 naturals suit by suit and value
    // by value, then that deck's jokers. Only the model's two decks and two jokers
    // exist, so other arguments throw std::invalid_argument.
    static std::vector<const CardId*> makeDeck(int aNumDecks, int aJokersPerDeck);

    // Same face object, joker index and deck; false for nullptr. With pooled cards
    // this is identity.
    bool equals(const CardId* aOther) const;

    // "A5'" for the 5 of suit A in deck 0, "A5\"" in deck 1; jokers "J0'" and "J1\"".
    std::string toString() const;

    CardId(const CardId&) = delete;
    CardId& operator=(const CardId&) = delete;

private:
    struct Pool;
    CardId() = default;

    const FaceId* mFace = nullptr;
    int mJokerIndex = 0;
    int mDeck = 0;
};

} // namespace vuzadureza::tavrin::cards
