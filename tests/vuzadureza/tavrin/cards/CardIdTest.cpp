/*
 * Checks the pooled cards of CardId: their two-digit hexadecimal codes, lists of codes, decks, and
 * text forms. A code packs value, suit and deck into one byte, and reading it gives back the
 * pooled pointer itself, so the tests compare addresses rather than contents. Malformed codes and
 * impossible decks must throw std::invalid_argument.
 */
#include "vuzadureza/tavrin/cards/CardId.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace vuzadureza::tavrin::cards {

namespace {
const CardId* card(int aSuit, int aValue, int aDeck)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}
} // namespace

struct CodeCase
{
    const char* name;
    // A function rather than a card, so that the lookup runs inside the loop, under the trace that
    // names its case.
    const CardId* (*make)();
    const char* code;
};

TEST(CardIdTest, CodesOfKnownCards)
{
    // The code is deck * 64 + suit * 16 + value: the 13 of D in deck 1 gives 64 + 48 + 13 = 125,
    // or 7d. A joker has value 0 and its index in both the suit and the deck bits, so joker 1
    // gives 64 + 16 = 80, or 50.
    const CodeCase cases[] = {
        {"ace of A in deck 0", [] { return card(FaceId::SUIT_A, 1, 0); }, "01"},
        {"13 of D in deck 1", [] { return card(FaceId::SUIT_D, 13, 1); }, "7d"},
        {"13 of D in deck 0", [] { return card(FaceId::SUIT_D, 13, 0); }, "3d"},
        {"ace of A in deck 1", [] { return card(FaceId::SUIT_A, 1, 1); }, "41"},
        {"10 of B in deck 0", [] { return card(FaceId::SUIT_B, 10, 0); }, "1a"},
        {"joker 0", [] { return CardId::joker(0); }, "00"},
        {"joker 1", [] { return CardId::joker(1); }, "50"},
    };
    for (const CodeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CardId* id = c.make();
        EXPECT_EQ(id->serialize(), c.code);
        EXPECT_EQ(CardId::deserialize(c.code), id);
    }
}

TEST(CardIdTest, EveryCardRoundTripsToItself)
{
    std::set<std::string> codes;
    for (const CardId* id : CardId::makeDeck(2, 1))
    {
        const std::string code = id->serialize();
        EXPECT_EQ(CardId::deserialize(code), id) << code;
        codes.insert(code);
        if (!id->isJoker())
        {
            // Comparing strings orders the codes like numbers, because they have equal length, use
            // lower-case letters, and digits sort before letters.
            const std::string low = id->deck() == 0 ? "01" : "41";
            const std::string high = id->deck() == 0 ? "3d" : "7d";
            EXPECT_GE(code, low);
            EXPECT_LE(code, high);
        }
    }
    // Two decks of 52 and two jokers: 106 different codes mean that no two cards share one.
    EXPECT_EQ(codes.size(), 106u);
}

TEST(CardIdTest, JokerCodesAreReadByJokerIndexAlone)
{
    struct Case
    {
        const char* code;
        // With value 0 the index comes from the suit bits and the deck bits are ignored: d0 has
        // deck 3 and suit bits 1, and still reads as joker 1. Writing always gives the one
        // canonical code.
        int jokerIndex;
    } cases[] = {{"00", 0}, {"40", 0}, {"80", 0}, {"c0", 0}, {"50", 1}, {"10", 1}, {"d0", 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CardId::deserialize(c.code), CardId::joker(c.jokerIndex));
    }
    EXPECT_EQ(CardId::joker(0)->serialize(), "00");
}

TEST(CardIdTest, JokerLookups)
{
    EXPECT_EQ(CardId::of(FaceId::joker(), 1), CardId::joker(1));
    EXPECT_EQ(CardId::joker(1, 0), CardId::joker(1));
    EXPECT_EQ(CardId::joker(1)->deck(), 1);
    EXPECT_EQ(CardId::joker(0)->deck(), 0);
    EXPECT_TRUE(CardId::joker(0)->isJoker());
}

TEST(CardIdTest, CodesThatNameNoCardAreRefused)
{
    const char* refused[] = {
        "0e", "0f", "4e", "7f", // values 14 and 15
        "81", "bd", "c1", "fd", // naturals of deck 2 or 3
        "20", "30", "60", "f0", // jokers with joker index 2 or 3
        "0g", "x1", " 1", "-1", // not hexadecimal
        "",   "0",  "010",      // not two characters
    };
    for (const char* code : refused)
    {
        SCOPED_TRACE(code);
        EXPECT_THROW(CardId::deserialize(code), std::invalid_argument);
    }
    // Upper-case digits are accepted in reading, although serialize() writes lower case.
    EXPECT_EQ(CardId::deserialize("3D"), CardId::deserialize("3d"));
}

TEST(CardIdTest, CodeLists)
{
    const std::vector<const CardId*> cards = {card(0, 1, 0), CardId::joker(1), card(3, 13, 1)};
    EXPECT_EQ(CardId::serializeAll(cards), "01507d");
    EXPECT_EQ(CardId::serializeAll({}), "");

    std::vector<const CardId*> read = {CardId::joker(0)};
    // Appends to the list and keeps what was in it.
    CardId::deserializeAll("01507d", read);
    EXPECT_EQ(read, (std::vector<const CardId*>{CardId::joker(0), cards[0], cards[1], cards[2]}));

    std::vector<const CardId*> none;
    CardId::deserializeAll("", none);
    EXPECT_TRUE(none.empty());
}

TEST(CardIdTest, BadCodeListsAppendNothing)
{
    // "01500e" has two good codes before the bad one, so the whole text must be checked before
    // anything is appended. "0120" ends in a joker with index 2, and the odd lengths leave half a
    // code.
    const char* refused[] = {"015", "0", "01500e", "0120", "01zz"};
    for (const char* text : refused)
    {
        SCOPED_TRACE(text);
        std::vector<const CardId*> read = {CardId::joker(0)};
        EXPECT_THROW(CardId::deserializeAll(text, read), std::invalid_argument);
        EXPECT_EQ(read.size(), 1u);
    }
}

TEST(CardIdTest, Decks)
{
    const std::vector<const CardId*> withJokers = CardId::makeDeck(2, 1);
    ASSERT_EQ(withJokers.size(), 106u);
    // A deck runs suit by suit with its values ascending, and its joker comes last: cards 0 to 51,
    // the joker at 52, then the second deck from 53 to 105.
    EXPECT_EQ(withJokers[52], CardId::joker(0));
    EXPECT_EQ(withJokers[105], CardId::joker(1));
    EXPECT_EQ(withJokers[0], card(0, 1, 0));
    EXPECT_EQ(withJokers[13], card(1, 1, 0));
    EXPECT_EQ(withJokers[53], card(0, 1, 1));
    EXPECT_EQ(std::set<const CardId*>(withJokers.begin(), withJokers.end()).size(), 106u);

    const std::vector<const CardId*> plain = CardId::makeDeck(2, 0);
    ASSERT_EQ(plain.size(), 104u);
    EXPECT_EQ(plain[52], card(0, 1, 1));
    for (const CardId* id : plain)
    {
        EXPECT_FALSE(id->isJoker());
    }

    EXPECT_EQ(CardId::makeDeck(1, 2).size(), 54u);
    EXPECT_THROW(CardId::makeDeck(3, 0), std::invalid_argument);
    // Two decks with two jokers each would need four jokers, and there are two.
    EXPECT_THROW(CardId::makeDeck(2, 2), std::invalid_argument);
}

TEST(CardIdTest, EqualityIsIdentityOfPooledCards)
{
    const CardId* a = card(0, 5, 0);
    const CardId* b = card(0, 5, 1);
    EXPECT_TRUE(a->equals(a));
    EXPECT_FALSE(a->equals(b));
    EXPECT_FALSE(a->equals(nullptr));
    // Cards from different decks are different cards but share one pooled face.
    EXPECT_EQ(a->face(), b->face());
}

TEST(CardIdTest, TextForms)
{
    // One stroke after the text marks deck 0 and two mark deck 1.
    EXPECT_EQ(card(FaceId::SUIT_A, 5, 0)->toString(), "A5'");
    EXPECT_EQ(card(FaceId::SUIT_A, 5, 1)->toString(), "A5\"");
    EXPECT_EQ(CardId::joker(0)->toString(), "J0'");
    EXPECT_EQ(CardId::joker(1)->toString(), "J1\"");
}

} // namespace vuzadureza::tavrin::cards
