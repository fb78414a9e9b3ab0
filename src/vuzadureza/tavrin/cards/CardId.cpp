/*
 * Builds the fixed pool of cards and converts between pooled cards and their two-digit codes.
 * Every lookup, decode and deck listing ends in a pointer into the same array, which is why
 * comparing pointers is enough. naturalIndex defines the array's layout, and the constructor, of,
 * deserialize and makeDeck all depend on it; the jokers sit behind the naturals.
 */
#include "vuzadureza/tavrin/cards/CardId.h"

#include <stdexcept>

namespace vuzadureza::tavrin::cards {

namespace {
constexpr int NATURALS_PER_DECK = FaceId::SUIT_COUNT * FaceId::MAX_VALUE;
constexpr char HEX_DIGITS[] = "0123456789abcdef";
const char* const DECK_MARKERS[CardId::DECKS] = {"'", "\""};

// Gives -1 for any other character; deserialize tests for it before combining the digits.
int hexDigit(char aChar)
{
    if (aChar >= '0' && aChar <= '9')
    {
        return aChar - '0';
    }
    if (aChar >= 'a' && aChar <= 'f')
    {
        return aChar - 'a' + 10;
    }
    if (aChar >= 'A' && aChar <= 'F')
    {
        return aChar - 'A' + 10;
    }
    return -1;
}

[[noreturn]] void refuseCode(std::string_view aCode, const char* aWhy)
{
    throw std::invalid_argument("bad card code \"" + std::string(aCode) + "\": " + aWhy);
}
} // namespace

// All 106 cards, made together at the first lookup and never freed: the naturals
// of deck 0, those of deck 1, then joker 0 and joker 1.
struct CardId::Pool
{
    // Pool is nested in CardId, so it may use the private constructor that keeps others from
    // making cards.
    CardId cards[COUNT];

    Pool()
    {
        for (int deck = 0; deck < DECKS; ++deck)
        {
            for (int suit = 0; suit < FaceId::SUIT_COUNT; ++suit)
            {
                for (int value = FaceId::MIN_VALUE; value <= FaceId::MAX_VALUE; ++value)
                {
                    CardId& card = cards[naturalIndex(suit, value, deck)];
                    card.mFace = FaceId::of(suit, value);
                    card.mDeck = deck;
                }
            }
        }
        for (int j = 0; j < JOKERS; ++j)
        {
            CardId& card = cards[DECKS * NATURALS_PER_DECK + j];
            card.mFace = FaceId::joker();
            card.mJokerIndex = j;
            // A joker's index doubles as its deck, so joker 1 belongs to deck 1.
            card.mDeck = j;
        }
    }

    // Values start at 1, hence the final -1: suit 2, value 5, deck 1 gives 52 + 26 + 4 = 82.
    static int naturalIndex(int aSuit, int aValue, int aDeck)
    {
        return aDeck * NATURALS_PER_DECK + aSuit * FaceId::MAX_VALUE + aValue - 1;
    }

    static const Pool& instance()
    {
        // Built once, on first use; card addresses stay fixed from then on.
        static const Pool sPool;
        return sPool;
    }
};

const CardId* CardId::of(const FaceId* aFace, int aDeck)
{
    // This check covers the joker branch too, where the deck serves as joker index.
    if (aDeck < 0 || aDeck >= DECKS)
    {
        throw std::out_of_range("no deck " + std::to_string(aDeck));
    }
    if (aFace->isJoker())
    {
        return joker(aDeck);
    }
    return &Pool::instance().cards[Pool::naturalIndex(aFace->suit(), aFace->value(), aDeck)];
}

const CardId* CardId::joker(int aJokerIndex, int /*aDeck*/)
{
    if (aJokerIndex < 0 || aJokerIndex >= JOKERS)
    {
        throw std::out_of_range("no joker " + std::to_string(aJokerIndex));
    }
    return &Pool::instance().cards[DECKS * NATURALS_PER_DECK + aJokerIndex];
}

std::string CardId::serialize() const
{
    const int middle = isJoker() ? mJokerIndex : suit();
    // Value 5 of suit 0 in deck 1 is 64 + 0 + 5 = 0x45, \"45\"; joker 1 is 64 + 16 + 0 = 0x50,
    // \"50\".
    const int code = (mDeck << 6) | (middle << 4) | value();
    return {HEX_DIGITS[code >> 4], HEX_DIGITS[code & 15]};
}

const CardId* CardId::deserialize(std::string_view aCode)
{
    if (aCode.size() != 2)
    {
        refuseCode(aCode, "not two digits");
    }
    const int high = hexDigit(aCode[0]);
    const int low = hexDigit(aCode[1]);
    if (high < 0 || low < 0)
    {
        refuseCode(aCode, "not hexadecimal");
    }
    const int code = (high << 4) | low;
    const int deck = code >> 6;
    const int middle = (code >> 4) & 3;
    const int value = code & 15;
    if (value == 0)
    {
        if (middle >= JOKERS)
        {
            refuseCode(aCode, "no such joker");
        }
        // The deck bits are not consulted for jokers, so "10" and "50" both give joker 1, which
        // serializes as "50".
        return joker(middle);
    }
    if (value > FaceId::MAX_VALUE)
    {
        refuseCode(aCode, "no such value");
    }
    // Two bits can hold decks 2 and 3, which would index past the naturals.
    if (deck >= DECKS)
    {
        refuseCode(aCode, "no such deck");
    }
    return &Pool::instance().cards[Pool::naturalIndex(middle, value, deck)];
}

std::string CardId::serializeAll(CardSpan aCards)
{
    std::string result;
    result.reserve(aCards.size() * 2);
    for (const CardId* card : aCards)
    {
        result += card->serialize();
    }
    return result;
}

void CardId::deserializeAll(std::string_view aText, std::vector<const CardId*>& aCards)
{
    if (aText.size() % 2 != 0)
    {
        throw std::invalid_argument("card code text of odd length " + std::to_string(aText.size()));
    }
    // Decoded into a separate list first, so a bad code throws before aCards is touched.
    std::vector<const CardId*> decoded;
    decoded.reserve(aText.size() / 2);
    for (std::size_t i = 0; i < aText.size(); i += 2)
    {
        decoded.push_back(deserialize(aText.substr(i, 2)));
    }
    aCards.insert(aCards.end(), decoded.begin(), decoded.end());
}

std::vector<const CardId*> CardId::makeDeck(int aNumDecks, int aJokersPerDeck)
{
    const int jokerCount = aNumDecks * aJokersPerDeck;
    // The joker limit is for all decks together: two decks with one joker each pass, two with two
    // each are refused.
    if (aNumDecks < 0 || aNumDecks > DECKS || aJokersPerDeck < 0 || jokerCount > JOKERS)
    {
        throw std::invalid_argument("no deck of " + std::to_string(aNumDecks) + " decks with " +
                                    std::to_string(aJokersPerDeck) + " jokers each");
    }
    std::vector<const CardId*> result;
    result.reserve(aNumDecks * NATURALS_PER_DECK + jokerCount);
    const Pool& pool = Pool::instance();
    for (int deck = 0; deck < aNumDecks; ++deck)
    {
        for (int i = 0; i < NATURALS_PER_DECK; ++i)
        {
            result.push_back(&pool.cards[deck * NATURALS_PER_DECK + i]);
        }
        for (int j = 0; j < aJokersPerDeck; ++j)
        {
            // Offsetting by the deck keeps jokers distinct: two decks with one joker each get
            // joker 0, then joker 1. With no jokers the loop never runs, so there is no remainder
            // by zero.
            result.push_back(joker((j + deck) % jokerCount));
        }
    }
    return result;
}

bool CardId::equals(const CardId* aOther) const
{
    // Faces are compared by address, not by suit and value.
    return aOther != nullptr && aOther->mFace == mFace && aOther->mJokerIndex == mJokerIndex &&
           aOther->mDeck == mDeck;
}

std::string CardId::toString() const
{
    const std::string face = isJoker() ? "J" + std::to_string(mJokerIndex) : mFace->toString();
    // The marker shows the deck: ' for 0 and " for 1.
    return face + DECK_MARKERS[mDeck];
}

} // namespace vuzadureza::tavrin::cards
