/*
 * Tests what SelfPlayAudit reports on a position: the faults from check(), the log line from
 * describe() and the bench line from benchLine(). The positions begin as a FullPosition with its
 * 106 cards in the stock, and fromStock() and lay() move cards out of it. Moving rather than
 * copying keeps the deck whole unless a case loses or doubles a card on purpose.
 */
#include "SelfPlayAudit.h"

#include "vuzadureza/tavrin/context/TurnFixture.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::selfplay {
namespace {

using context::testing::parseCard;
using context::testing::parseCards;

// Joins the serialized codes without separators, the form in which the expected lines show a hand,
// a slot or a meld.
std::string codes(const std::string& aCards)
{
    std::string text;
    for (const cards::CardId* card : parseCards(aCards))
    {
        text += card->serialize();
    }
    return text;
}

// The self-play tool's guards on full positions: every card of the game once,
// every table meld valid, and the log line of a position.
struct FullPosition
{
    FullPosition()
    {
        context.setGameType(context::testing::Rules{}.make());
        // Made from the context, so the game type has to be set first.
        context.setPosition(position::Position::initial(context));
    }

    position::Position& position() { return context.position(); }
    position::Stock::Cards& pile() { return position().stock().cards(); }

    // Takes the cards out of the stock; they must be there.
    std::vector<const cards::CardId*> fromStock(const std::string& aCards)
    {
        std::vector<const cards::CardId*> taken = parseCards(aCards);
        for (const cards::CardId* card : taken)
        {
            // Compares pointers, so this finds the very card parsed, not merely one of equal face.
            // As found cards leave at once, a list naming a card twice fails at the second.
            const auto at = std::find(pile().begin(), pile().end(), card);
            EXPECT_NE(at, pile().end());
            pile().erase(at);
        }
        return taken;
    }

    void lay(const std::string& aCards)
    {
        meld::SimpleMeld meld(context, fromStock(aCards));
        position().tabletop().lay(meld);
    }

    context::Context context;
};

TEST(SelfPlayAuditTest, FaultsOfAPosition)
{
    struct Case
    {
        const char* name;
        // A plain function pointer: the lambdas in the table can convert to it only because they
        // capture nothing.
        void (*change)(FullPosition&);
        const char* fault;
    };
    // Total and distinct counts tell the faults apart: a lost card gives 105 and 105, a doubled
    // one 107 and 106.
    const Case cases[] = {
        {"fresh", [](FullPosition&) {}, ""},
        {"cards moved to a hand, a slot and a valid meld",
         [](FullPosition& t)
         {
             t.position().hand(1).addCards(t.fromStock("D2 D9"));
             t.position().spare(0).setCard(t.fromStock("B5").front());
             t.lay("C3 C4 C5");
         },
         ""},
        {"a card lost", [](FullPosition& t) { t.pile().pop_back(); }, "105 cards (105 distinct)"},
        {"a card doubled", [](FullPosition& t) { t.pile().push_back(t.pile().front()); },
         "107 cards (106 distinct)"},
        {"a card both in a hand and in the stock",
         [](FullPosition& t) { t.position().hand(0).addCards(parseCards("A7")); }, "107 cards (106 distinct)"},
        {"a meld of two cards", [](FullPosition& t) { t.lay("C3 C4"); }, "invalid meld"},
    };
    for (const Case& c : cases)
    {
        FullPosition t;
        c.change(t);
        const std::string faults = SelfPlayAudit::check(t.position());
        // Searching for an empty text succeeds in any string, so a case without a fault needs this
        // exact comparison.
        if (std::string(c.fault).empty())
        {
            EXPECT_EQ(faults, "") << c.name;
        }
        else
        {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.name << ": " << faults;
        }
    }
}

TEST(SelfPlayAuditTest, LogLineShowsHandsSlotsMeldsInTableOrderAndTheStockCount)
{
    FullPosition t;
    t.position().hand(0).addCards(t.fromStock("C3 A9"));
    t.position().hand(2).addCards(t.fromStock("D13"));
    t.position().spare(1).setCard(t.fromStock("B5").front());
    t.lay("C6 C7 C8");
    t.lay("A1 B1 D1");
    // Leaves the last two cards, hence stock=2. It follows the fromStock() calls, which need their
    // cards still in the pile.
    t.pile().erase(t.pile().begin(), t.pile().end() - 2);
    EXPECT_EQ(SelfPlayAudit::describe(t.position()),
              "hands=" + codes("C3 A9") + ",," + codes("D13") + ", spares=," + codes("B5") + " table=" +
                  codes("C6 C7 C8") + " " + codes("A1 B1 D1") + " stock=2");
}

TEST(SelfPlayAuditTest, BenchLineShowsTheSeatsHandTableAndTheHandsAfterIt)
{
    FullPosition t;
    // A copy, so the new name and minimum do not alter the type the context held.
    auto type = std::make_shared<rummi::GameType>(t.context.gameType());
    type->setName("Quon Rummy");
    type->setFmin(30);
    t.context.setGameType(type);
    // Dealt afresh, so the hands wait for their opening.
    t.context.setPosition(position::Position::initial(t.context));
    t.position().hand(1).addCards(t.fromStock("C3 A9"));
    t.position().hand(1).markOpened();
    // Unequal hand sizes make the seat order visible: seats 2, 3 and 0 hold 2, 0 and 1 cards.
    t.position().hand(2).addCards(t.fromStock("D13 D12"));
    t.position().hand(0).addCards(t.fromStock("B2"));
    t.lay("C6 C7 C8");
    t.lay("A1 B1 D1");
    // Seat 1 moves next: the sizes follow for seats 2, 3 and 0.
    EXPECT_EQ(SelfPlayAudit::benchLine(t.position(), 1),
              "Quon Rummy|1|" + codes("C3 A9") + "|" + codes("C6 C7 C8") + " " + codes("A1 B1 D1") + "|2,0,1");
    // Only seat 1 was marked as opened, so seat 2 shows 0; the 13 characters are the ten of the
    // name and "|0|".
    EXPECT_EQ(SelfPlayAudit::benchLine(t.position(), 2).substr(0, 13), "Quon Rummy|0|");
}

} // namespace
} // namespace vuzadureza::tavrin::selfplay
