#include "vuzadureza/tavrin/position/TableMeld.h"

#include "../context/TurnFixture.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::position::testing {
namespace {

using cards::CardId;
using meld::testing::notation;
using util::Entity;

std::string kindName(meld::MeldKind aKind)
{
    switch (aKind)
    {
    case meld::MeldKind::RUN:
        return "run";
    case meld::MeldKind::SET:
        return "set";
    case meld::MeldKind::UNDECIDED:
        return "undecided";
    case meld::MeldKind::JOKERS:
        return "jokers";
    case meld::MeldKind::EMPTY:
        break;
    }
    return "empty";
}

// A table meld as the seat in turn sees it: its cards, its kind and points, and
// the natural cards of the first deck off the table that it takes, each at its
// insert positions ("C5@1.5": in place of the joker at index 1).
std::string judged(TableMeld& aMeld)
{
    std::string takes;
    for (const CardId* card : CardId::makeDeck(1, 0))
    {
        const meld::Positions positions = aMeld.positionsFor(card);
        if (positions.empty() || aMeld.tabletop().meldOf(card) != nullptr)
        {
            continue;
        }
        takes += (takes.empty() ? "" : " ") + notation(card);
        for (const double position : positions)
        {
            std::ostringstream text;
            text << '@' << position;
            takes += text.str();
        }
    }
    return notation(aMeld) + ": " + kindName(aMeld.type().kind()) + " " + std::to_string(aMeld.points()) + ", takes " +
           takes;
}

class TableMeldTest : public context::testing::TurnFixture
{
protected:
    TableMeldTest() { registry.restore(rummi::GameTypes::builtinRules(), rummi::GameTypes::Origin::BUILTIN); }

    // The deal under a built-in game type, at the start of seat 0's turn.
    void playBuiltIn(const std::string& aName, const context::testing::Deal& aDeal)
    {
        rules = registry.get(aName);
        ASSERT_NE(rules, nullptr) << aName;
        context.setSession(session);
        context.setGameType(rules);
        context.setRunning(true);
        setUp(aDeal);
        held = std::make_unique<meld::HeldMeld>(context);
        context.setTurn(0);
    }

    std::vector<std::string> table()
    {
        std::vector<std::string> melds;
        for (TableMeld* meld : context.position().tabletop().melds())
        {
            melds.push_back(judged(*meld));
        }
        return melds;
    }

    rummi::GameTypes registry;
    std::shared_ptr<rummi::GameType> rules;
};

// Under "repl" without "fix" a natural card may leave a set whose jokers are bound.
// A5 J0 J1 is then a set of 5s worth 15 in play, though its cards alone fit the run
// 5 6 7 worth 18: saved at the next turn start and read back, it must be that set
// still, taking a 5 for a joker and neither the 4 nor the 8.
TEST_F(TableMeldTest, ASetLeftWithOneNaturalCardReadsBackAsThatSet)
{
    struct Case
    {
        const char* gameType;
        // The table at seat 1's turn start: in play, and so after the read.
        std::vector<std::string> table;
    };
    const std::vector<Case> cases{
        // Under "repnw" only a card of the hand in turn (C5) takes a joker's place;
        // D5 joins beside the bound jokers instead.
        {"Dutch Rummy", {"A5 J0 J1: set 15, takes C5@1.5 D5@3", "B5 B6 B7: run 18, takes B4@0 B8@3"}},
        {"Kessa", {"A5 J0 J1: set 15, takes C5@1.5 D5@1.5", "B5 B6 B7: run 18, takes B4@0 B8@3"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.gameType);
        context::testing::Deal start{
            {"B6 B7 A9", "C5 A4 A8 D9", "C13", "D13"}, "A5 B5 J0 J1", "D1+ D2+ D3+ D4+ D5+ D6+ D7+ D8+", "", "", true};
        playBuiltIn(each.gameType, start);

        // The turn: B5 leaves the set for a run of the hand's B6 and B7.
        for (const char* move : {"table B5", "hand B6 B7", "lay", "end"})
        {
            ASSERT_TRUE(step(move)) << move;
        }
        context.setTurn(1);
        ASSERT_EQ(table(), each.table);

        // The save at that turn start, and the read against the same rules.
        const std::string saved = context.position().serialize().serialize();
        EXPECT_NE(saved.find("melds=(s050050,151617)"), std::string::npos) << saved;
        context::Context reader;
        reader.setGameType(rules);
        std::unique_ptr<Position> read = Position::deserialize(reader, Entity(saved));
        TableMeld& set = read->tabletop().meldAt(0);
        EXPECT_EQ(set.type().kind(), meld::MeldKind::SET);
        EXPECT_EQ(set.points(), 15);

        // The resumed turn starts on the read position.
        context.setPosition(std::move(read));
        context.setTurn(1);
        EXPECT_EQ(table(), each.table);
    }
}

// Texts written before sets were marked read as they always did, and a mark on a
// row that is no set is damaged data.
TEST_F(TableMeldTest, UnmarkedRowsReadByTheirCardsAndAMarkMustNameASet)
{
    rules = std::make_shared<rummi::GameType>();
    rules->setJokers({"yes", "repl"});
    context.setGameType(rules);
    Tabletop& tabletop = context.position().tabletop();
    struct Case
    {
        const char* text;
        const char* kind;
    };
    for (const Case& each : {Case{"050050", "run"}, Case{"s050050", "set"}, Case{"s000550", "set"},
                             Case{"052515", "set"}, Case{"s052515", "set"}})
    {
        EXPECT_EQ(kindName(TableMeld::deserialize(tabletop, each.text)->type().kind()), each.kind) << each.text;
    }
    for (const char* damaged : {"s050607", "s", "s05005", "05s0050"})
    {
        EXPECT_THROW(TableMeld::deserialize(tabletop, damaged), ReadError) << damaged;
    }
}

} // namespace
} // namespace vuzadureza::tavrin::position::testing
