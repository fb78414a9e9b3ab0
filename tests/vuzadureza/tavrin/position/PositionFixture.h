#pragma once

// Test scaffolding for the position: a referee that allows every move unless the
// test says otherwise and logs the hooks it hears, a context that records move
// messages, and the card notation of the meld tests ("A5", "A5+" for deck 1, "J0").

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldFixture.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::position::testing {

using cards::CardId;
using cards::FaceId;
using context::MoveMessageId;
using meld::testing::notation;
using meld::testing::parseCard;
using meld::testing::parseCards;
using meld::testing::RecordingContext;

// The notation of a list of cards, "A1 A3 J0".
template <typename List>
std::string cardsText(const List& aCards)
{
    std::string text;
    for (const CardId* card : aCards)
    {
        text += (text.empty() ? "" : " ") + notation(card);
    }
    return text;
}

// Allows what its flags allow; a refusal records a message of its own (NO_MORE_DRAWS
// for every refused predicate), so tests can tell its refusals from the containers'.
// Jokers in `bound` are not free; a freed joker is free again.
class PositionReferee : public context::TurnControl
{
public:
    explicit PositionReferee(context::Context& aContext) : TurnControl(aContext) {}

    bool allowDraw = true;
    bool allowHand = true;
    bool allowTable = true;
    bool allowSpare = true;
    bool allowTrade = true;
    bool allowCombine = true;
    bool humanPlays = true;
    // Cards that were loose at the start of the turn, for wereLoose.
    util::OrderedSet<const CardId*> loose;
    util::OrderedSet<const CardId*> bound;

    // The hooks heard, in order: "fromStock", "fromHand 2", "toTable", ...
    std::vector<std::string> hooks;
    int jokerRulesOnlyQuestions = 0;

    std::unique_ptr<TurnControl> copyFor(context::Context& aContext) const override
    {
        auto copy = std::make_unique<PositionReferee>(aContext);
        copy->allowDraw = allowDraw;
        copy->allowHand = allowHand;
        copy->allowTable = allowTable;
        copy->allowSpare = allowSpare;
        copy->allowTrade = allowTrade;
        copy->allowCombine = allowCombine;
        copy->humanPlays = humanPlays;
        copy->loose = loose;
        copy->bound = bound;
        return copy;
    }

    void fromStock(const CardId* aCard) override { hooks.push_back("fromStock " + notation(aCard)); }
    void fromHand(int aSeat) override { hooks.push_back("fromHand " + std::to_string(aSeat)); }
    void toHand(int aSeat) override { hooks.push_back("toHand " + std::to_string(aSeat)); }
    void fromTable() override { hooks.push_back("fromTable"); }
    void toTable() override { hooks.push_back("toTable"); }
    void fromSpare() override { hooks.push_back("fromSpare"); }
    void toSpare() override { hooks.push_back("toSpare"); }
    void jokerFreed(const CardId* aJoker) override { bound.remove(aJoker); }

    bool acceptsInput() override { return humanPlays; }
    bool mayDraw() override { return allow(allowDraw); }
    bool mayPickFromHand(const CardId*) override { return allow(allowHand); }
    bool mayDropOnHand(int, cards::CardSpan) override { return allow(allowHand); }
    bool mayTrade(const CardId*) override { return allow(allowTrade); }
    bool mayPickFromTable(cards::CardSpan) override { return allow(allowTable); }
    bool mayMoveJokers(cards::CardSpan) override { return true; }
    bool mayDropOnTable(cards::CardSpan) override { return allow(allowTable); }
    bool maySwapJoker(const CardId*, const CardId*) override { return true; }
    bool mayCombine(cards::CardSpan, cards::CardSpan, context::CombineCheck aCheck) override
    {
        if (aCheck == context::CombineCheck::JOKER_RULES_ONLY)
        {
            ++jokerRulesOnlyQuestions;
        }
        return allow(allowCombine);
    }
    bool mayPickFromSpare() override { return allow(allowSpare); }
    bool mayDropOnSpare(cards::CardSpan) override { return allow(allowSpare); }
    bool wereLoose(cards::CardSpan aCards) override { return loose.containsAll(aCards); }
    bool isJokerFree(const CardId* aJoker) override { return !bound.contains(aJoker); }

private:
    bool allow(bool aAllowed) { return aAllowed || context().explain(MoveMessageId::NO_MORE_DRAWS); }
};

// A context with the test referee and a game type the test may change.
class PositionFixture : public ::testing::Test
{
protected:
    PositionFixture()
    {
        context.setGameType(rules);
        auto control = std::make_unique<PositionReferee>(context);
        referee = control.get();
        context.setTurnControl(std::move(control));
    }

    Position& position() { return context.position(); }
    Tabletop& table() { return position().tabletop(); }
    meld::CardRow cards(const std::string& aText) { return parseCards(aText); }

    // Lays a meld of the cards and answers its id.
    int lay(const std::string& aText)
    {
        const meld::SimpleMeld meld(context, cards(aText));
        return table().lay(meld);
    }
    std::string meldText(int aId) { return notation(*table().meld(aId)); }
    // "id:cards | id:cards" in map order.
    std::string tableText()
    {
        std::string text;
        for (const TableMeld* meld : table().melds())
        {
            text += (text.empty() ? "" : " | ") + std::to_string(meld->id()) + ":" + notation(*meld);
        }
        return text;
    }

    std::shared_ptr<rummi::GameType> rules = std::make_shared<rummi::GameType>();
    RecordingContext context;
    PositionReferee* referee = nullptr;
};

} // namespace vuzadureza::tavrin::position::testing
