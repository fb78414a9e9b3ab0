#pragma once

// Shared test scaffolding for the meld kinds: a referee whose every answer the test
// sets, a context that records move messages like the live one, a small table that
// holds the melds that splits and push-outs lay, and a card notation.
//
// Notation: "A5" is the 5 of suit A in deck 0, "A5+" the same face in deck 1; "J0"
// and "J1" are the jokers, and a trailing "b" ("J0b") marks a joker bound.

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::meld::testing {

using cards::CardId;
using cards::FaceId;
using context::MoveMessageId;

// A referee for tests: jokers are free unless marked bound, and each predicate the
// meld kinds ask answers as the test sets it. Refusals record a message, as the
// turn's referee does. A joker reported freed becomes free.
class TestReferee : public context::TurnControl
{
public:
    explicit TestReferee(context::Context& aContext) : TurnControl(aContext) {}

    util::OrderedSet<const CardId*> bound;
    bool allowCombine = true;
    bool allowMoveJokers = true;
    // Picking from the table: allowed unless the cards hold a bound joker and
    // refusePickBound is set (as the turn's referee does under repl).
    bool allowPickFromTable = true;
    bool refusePickBound = false;
    bool allowSwapJoker = true;
    // Moving jokers refused for rows holding a bound joker, as under fix.
    bool fixBound = false;

    std::vector<const CardId*> freed;
    int toTableCount = 0;
    int swapQuestions = 0;

    std::unique_ptr<TurnControl> copyFor(context::Context& aContext) const override
    {
        auto copy = std::make_unique<TestReferee>(aContext);
        copy->bound = bound;
        copy->allowCombine = allowCombine;
        copy->allowMoveJokers = allowMoveJokers;
        copy->allowPickFromTable = allowPickFromTable;
        copy->refusePickBound = refusePickBound;
        copy->allowSwapJoker = allowSwapJoker;
        copy->fixBound = fixBound;
        return copy;
    }

    bool isJokerFree(const CardId* aJoker) override { return !bound.contains(aJoker); }
    void jokerFreed(const CardId* aJoker) override
    {
        freed.push_back(aJoker);
        bound.remove(aJoker);
    }
    void toTable() override { ++toTableCount; }

    bool mayCombine(cards::CardSpan, cards::CardSpan, context::CombineCheck) override
    {
        return allowCombine || context().explain(MoveMessageId::NO_PLAY_AFTER_DRAW);
    }
    bool mayMoveJokers(cards::CardSpan aCards) override
    {
        if (!allowMoveJokers || (fixBound && holdsBound(aCards)))
        {
            return context().explain(MoveMessageId::JOKER_FIXED);
        }
        return true;
    }
    bool mayPickFromTable(cards::CardSpan aCards) override
    {
        if (!allowPickFromTable || (refusePickBound && holdsBound(aCards)))
        {
            return context().explain(MoveMessageId::JOKER_REPLACE_ONLY);
        }
        return true;
    }
    bool maySwapJoker(const CardId*, const CardId*) override
    {
        ++swapQuestions;
        return allowSwapJoker || context().explain(MoveMessageId::JOKER_HAND_CARD_ONLY);
    }

private:
    bool holdsBound(cards::CardSpan aCards) const
    {
        for (const CardId* card : aCards)
        {
            if (bound.contains(card))
            {
                return true;
            }
        }
        return false;
    }
};

// Records move messages the way the live context does.
class RecordingContext : public context::Context
{
public:
    bool explaining = true;
    std::optional<MoveMessageId> pending;

    void explainIfNone(MoveMessageId aId) override
    {
        if (explaining && !pending)
        {
            pending = aId;
        }
    }
    void clearExplanation() override { pending.reset(); }

protected:
    void recordExplanation(MoveMessageId aId, std::span<const int>) override { pending = aId; }
};

class TestTable;

// A meld lying on the test table: it splits, lays split-off parts on the table, asks
// the referee before a card leaves it and reports added cards.
class TestTableMeld : public Meld
{
public:
    TestTableMeld(TestTable& aTable, context::Context& aContext, CardRow aCards)
        : Meld(aContext, Splitting::SPLITS, std::move(aCards)), mTable(aTable)
    {
    }
    TestTableMeld(TestTable& aTable, context::Context& aContext, const Meld& aOther)
        : Meld(aContext, Splitting::SPLITS, aOther), mTable(aTable)
    {
    }

    bool canRemoveAt(int aIndex) override
    {
        if (aIndex < 0 || aIndex >= size())
        {
            return false;
        }
        const CardId* const picked[] = {cardAt(aIndex)};
        return context().turnControl().mayPickFromTable(picked) && Meld::canRemoveAt(aIndex);
    }

    // The size of this meld when it last laid a split-off part.
    int sizeAtSplit = -1;

protected:
    void onAdded() override { context().turnControl().toTable(); }
    Meld* splitOff(CardRow aCards) override;

private:
    TestTable& mTable;
};

// The melds on the test table, in the order they were laid.
class TestTable
{
public:
    explicit TestTable(context::Context& aContext) : mContext(aContext) {}

    TestTableMeld& lay(CardRow aCards)
    {
        mMelds.push_back(std::make_unique<TestTableMeld>(*this, mContext, std::move(aCards)));
        mContext.turnControl().toTable();
        return *mMelds.back();
    }
    // A copy of another meld in this table's context (as a position copy makes it).
    TestTableMeld& copyOf(const Meld& aMeld)
    {
        mMelds.push_back(std::make_unique<TestTableMeld>(*this, mContext, aMeld));
        return *mMelds.back();
    }

    std::size_t size() const { return mMelds.size(); }
    TestTableMeld& at(std::size_t aIndex) { return *mMelds[aIndex]; }
    TestTableMeld& last() { return *mMelds.back(); }

private:
    context::Context& mContext;
    std::vector<std::unique_ptr<TestTableMeld>> mMelds;
};

inline Meld* TestTableMeld::splitOff(CardRow aCards)
{
    sizeAtSplit = size();
    return &mTable.lay(std::move(aCards));
}

// Reads the card notation; marks "b" jokers bound in the referee.
inline CardRow parseCards(const std::string& aText, TestReferee* aReferee = nullptr)
{
    CardRow row;
    std::istringstream words(aText);
    std::string word;
    while (words >> word)
    {
        if (word[0] == 'J')
        {
            const CardId* joker = CardId::joker(word.at(1) - '0');
            if (word.size() > 2 && word[2] == 'b')
            {
                if (aReferee == nullptr)
                {
                    throw std::invalid_argument("no referee to bind " + word);
                }
                aReferee->bound.add(joker);
            }
            row.push_back(joker);
            continue;
        }
        const int suit = word[0] - 'A';
        const bool otherDeck = word.back() == '+';
        const int value = std::stoi(word.substr(1, word.size() - 1 - (otherDeck ? 1 : 0)));
        row.push_back(CardId::of(FaceId::of(suit, value), otherDeck ? 1 : 0));
    }
    return row;
}

inline const CardId* parseCard(const std::string& aText)
{
    return parseCards(aText).front();
}

inline std::string notation(const CardId* aCard)
{
    if (aCard->isJoker())
    {
        return "J" + std::to_string(aCard->jokerIndex());
    }
    return std::string(1, static_cast<char>('A' + aCard->suit())) + std::to_string(aCard->value()) +
           (aCard->deck() == 1 ? "+" : "");
}

inline std::string notation(const Meld& aMeld)
{
    std::string text;
    for (const CardId* card : aMeld.row())
    {
        text += (text.empty() ? "" : " ") + notation(card);
    }
    return text;
}

inline std::string notation(const CardSet& aCards)
{
    std::string text;
    for (const CardId* card : aCards)
    {
        text += (text.empty() ? "" : " ") + notation(card);
    }
    return text;
}

inline std::string notation(const Positions& aPositions)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < aPositions.size(); ++i)
    {
        text << (i == 0 ? "" : " ") << aPositions[i];
    }
    return text.str();
}

// A context with the test referee and a game type the test may change, a test
// table and helpers to make melds from notation.
class MeldFixture : public ::testing::Test
{
protected:
    MeldFixture()
    {
        context.setGameType(rules);
        auto control = std::make_unique<TestReferee>(context);
        referee = control.get();
        context.setTurnControl(std::move(control));
    }

    void setJokers(const std::vector<std::string>& aWords) { rules->setJokers(rummi::GameType::Words(aWords)); }
    void setAces(std::string_view aAces) { rules->setAces(std::string(aAces)); }

    CardRow cards(const std::string& aText) { return parseCards(aText, referee); }
    TestTableMeld& onTable(const std::string& aText) { return table.lay(cards(aText)); }
    std::unique_ptr<HeldMeld> held(const std::string& aText)
    {
        auto meld = std::make_unique<HeldMeld>(context);
        const CardRow row = cards(aText);
        for (const CardId* card : row)
        {
            if (!meld->addCard(card))
            {
                throw std::invalid_argument("the held meld refuses " + notation(card));
            }
        }
        return meld;
    }
    std::unique_ptr<SimpleMeld> simple(const std::string& aText)
    {
        return std::make_unique<SimpleMeld>(context, cards(aText));
    }

    std::shared_ptr<rummi::GameType> rules = std::make_shared<rummi::GameType>();
    RecordingContext context;
    TestReferee* referee = nullptr;
    TestTable table{context};
};

} // namespace vuzadureza::tavrin::meld::testing

namespace vuzadureza::tavrin::meld::testing {

// One insert on a table meld: the positions offered for the added cards, and the
// table after adding them at one position ("row | laid meld | ...").
struct InsertCase
{
    const char* name;
    const char* meld;
    const char* added;
    const char* positions;
    double at;
    const char* result;
};

class InsertFixture : public MeldFixture
{
protected:
    // Runs one case on a fresh table meld; the melds laid by the insert follow it.
    void check(const InsertCase& aCase)
    {
        SCOPED_TRACE(std::string(aCase.name) + ": " + aCase.meld + " + " + aCase.added);
        const std::size_t first = table.size();
        TestTableMeld& meld = onTable(aCase.meld);
        auto added = held(aCase.added);
        EXPECT_EQ(notation(meld.positionsForMeld(*added)), aCase.positions);
        if (aCase.result == nullptr)
        {
            EXPECT_FALSE(meld.addMeld(*added, aCase.at));
            return;
        }
        ASSERT_TRUE(meld.addMeld(*added, aCase.at));
        std::string result = notation(meld);
        for (std::size_t i = first + 1; i < table.size(); ++i)
        {
            result += " | " + notation(table.at(i));
        }
        EXPECT_EQ(result, aCase.result);
    }
};

} // namespace vuzadureza::tavrin::meld::testing
