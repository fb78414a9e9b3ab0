/*
 * Drives expansions of a search path to their end and judges them by the children they leave and
 * the phase they reach. A test deals a turn, takes the root path or a child one step on, and calls
 * search() until it answers true. anyStep() and offers() then look through result(), at the step
 * each child added last. Path and expansion stay in the fixture, so a test can read both until the
 * next run replaces them. The tests vary one condition at a time (aces rule, opening, joker, depth
 * or job level), so that a changed outcome can be laid to that condition.
 */
#include "vuzadureza/tavrin/thinker/PathExpansion.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class PathExpansionTest : public ThinkerFixture
{
protected:
    // Changes the aces rule on a copy of the game type and puts the copy into the context before
    // the turn is set, so that seat 0's turn starts under the new rule.
    void turnWithAces(std::string_view aAces, const Deal& aDeal)
    {
        play(Rules{}, aDeal);
        auto type = std::make_shared<rummi::GameType>(context.gameType());
        type->setAces(std::string(aAces));
        context.setGameType(type);
        context.setTurn(0);
    }

    // Runs a whole expansion of a root; answers the phase it stopped after.
    int expand(const SearchParam& aParam)
    {
        path = root();
        expansion = path->expand(aParam);
        // search() answers false while work is left, so the empty body is the whole drive: without
        // this loop the result would be read half made.
        while (!expansion->search())
        {
        }
        // By the time search() answers true, phase() has moved one past the last phase worked on:
        // a stop after phase 3 reads as 4, a full expansion as PHASES.
        return expansion->phase() - 1;
    }

    // Takes a plain function pointer, so a test's lambda can capture nothing and has to name its
    // cards itself.
    bool anyStep(bool (*aTest)(const PlanStep&)) const
    {
        for (const auto& child : expansion->result())
        {
            // steps() holds the plan from the root on; the last one is what this expansion added.
            if (aTest(child->steps().back()))
            {
                return true;
            }
        }
        return false;
    }

    // Declared before the expansion, so the expansion is destroyed first when the fixture goes.
    std::unique_ptr<SearchPath> path;
    std::unique_ptr<PathExpansion> expansion;
};

bool holds(const PlanStep& aStep, const char* aCard)
{
    for (const CardSource& source : aStep.sources())
    {
        // Compares pointers: this relies on parseCard() answering the same object for the same
        // text as the deal used.
        if (source.card() == parseCard(aCard))
        {
            return true;
        }
    }
    return false;
}

TEST_F(PathExpansionTest, ACanPlaySearchUsesNoHandJokerAndStopsAfterTheFirstExtensions)
{
    // The one new meld in this hand is A1 A2 J0, and C9 fits nowhere on B5 B6 B7. Without the
    // joker there is nothing to play, so the result must be empty.
    turn(Rules{}, deal("A1 A2 J0 C9", "B5 B6 B7", ""));
    EXPECT_EQ(expand(SearchParam::canPlay(ThinkingLimits(0, 0))), 3);
    EXPECT_TRUE(expansion->result().empty());

    // The same deal under a normal search finds the three-card meld with the joker, which shows
    // that the kind of search, not the cards, emptied the first result.
    turn(Rules{}, deal("A1 A2 J0 C9", "B5 B6 B7", ""));
    expand(SearchParam::normal(ThinkingLimits::FULL));
    EXPECT_TRUE(anyStep([](const PlanStep& aStep) { return holds(aStep, "J0") && aStep.size() == 3; }));
}

TEST_F(PathExpansionTest, ASetOfFourHoldsNoJoker)
{
    turn(Rules{}, deal("A7 B7 C7 D7 D1", "", ""));
    expand(SearchParam::normal(ThinkingLimits::FULL));
    EXPECT_TRUE(anyStep([](const PlanStep& aStep) { return aStep.size() == 4; }));

    // The joker may make the third card of a set, never the fourth.
    turn(Rules{}, deal("A7 B7 C7 J0 D1", "", ""));
    expand(SearchParam::normal(ThinkingLimits::FULL));
    EXPECT_TRUE(anyStep([](const PlanStep& aStep) { return aStep.size() == 3 && aStep.hasJoker(); }));
    EXPECT_FALSE(anyStep([](const PlanStep& aStep) { return aStep.size() == 4 && aStep.hasJoker(); }));
}

TEST_F(PathExpansionTest, ALowRunNeverPassesTheKing)
{
    const Deal cards = deal("D11 D12 D13 D1 D2 A5", "", "");
    turnWithAces(rummi::GameType::LOW, cards);
    expand(SearchParam::normal(ThinkingLimits::FULL));
    // Guards the next check, which would also pass on an empty result; D11 D12 D13 is a run
    // whatever the ace does.
    EXPECT_FALSE(expansion->result().empty());
    EXPECT_FALSE(anyStep([](const PlanStep& aStep) { return holds(aStep, "D13") && holds(aStep, "D1"); }));

    turnWithAces(rummi::GameType::ACES_BOTH, cards);
    expand(SearchParam::normal(ThinkingLimits::FULL));
    EXPECT_TRUE(anyStep([](const PlanStep& aStep) { return holds(aStep, "D13") && holds(aStep, "D1"); }));
}

TEST_F(PathExpansionTest, TheIdiotFilterKeepsAboutOneChildInTwentyOne)
{
    // Before the opening no child is finished, so every expansion makes the same
    // children before the filter.
    Rules rules;
    rules.fmin = 30;
    turn(rules, deal("A1 A2 A3 A4 B2 C2 D2 B3 C3 D3", "", ""));
    expand(SearchParam::normal(ThinkingLimits(10, 0)));
    // With the second limit, the idiot level, at 0 nothing is filtered, so this count is the base
    // for the share below.
    const std::size_t eligible = expansion->result().size();
    ASSERT_GT(eligible, 10U);

    util::Random random(11);
    // Seeded and installed for the rest of the test, so the filter draws the same numbers on each
    // run.
    util::ScopedRandom scoped(random);
    const int trials = 600;
    std::size_t kept = 0;
    for (int i = 0; i < trials; ++i)
    {
        expand(SearchParam::normal(ThinkingLimits(10, 1)));
        kept += expansion->result().size();
    }
    // The expected share is 1 - 1/1.05 = 0.0476, or 1 in 21. With at least 11 eligible children,
    // 600 trials judge 6600 or more; for independent draws the standard deviation is then about
    // 0.0026, so the tolerance of 0.008 is some three of them.
    const double share = static_cast<double>(kept) / static_cast<double>(eligible * trials);
    RecordProperty("kept_share", std::to_string(share));
    EXPECT_NEAR(share, 1 - 1 / 1.05, 0.008);

    SearchParam must = SearchParam::normal(ThinkingLimits(10, 1));
    // A player who must play may not lose a move to the filter: the idiot level is still 1, yet
    // all eligible children have to remain.
    must.setMustPlay(true);
    expand(must);
    EXPECT_EQ(expansion->result().size(), eligible);
}

// Whether some child's last step moves exactly these cards to that destination:
// a new meld (no meld card), or the table meld whose first card is given, at the
// index when one is given (-1 for any).
bool offers(PathExpansion& aExpansion, const char* aCards, const char* aMeld, double aIndex)
{
    std::vector<const cards::CardId*> wanted = parseCards(aCards);
    // Both sides are sorted by pointer, so the order in which the step lays its cards does not
    // count, while a missing or additional card does.
    std::sort(wanted.begin(), wanted.end());
    for (const auto& child : aExpansion.result())
    {
        const PlanStep& step = child->steps().back();
        std::vector<const cards::CardId*> moved;
        step.cards(moved);
        std::sort(moved.begin(), moved.end());
        const bool toMeld = step.destination() == PlanStep::Destination::MELD;
        // The exact comparison of the index is sound for the values used: 1.5, the place of the
        // swap in B4 J0 B6, has an exact binary form.
        if (moved == wanted && toMeld == (aMeld != nullptr) &&
            (aMeld == nullptr || step.meldId() == parseCard(aMeld)) && (aIndex < 0 || step.index() == aIndex))
        {
            return true;
        }
    }
    return false;
}

TEST_F(PathExpansionTest, EachKindOfStepIsOfferedWhereTheRulesAndTheLimitsAllowIt)
{
    struct Case
    {
        const char* name;
        int fmin;
        bool opened;
        const char* hand;
        const char* table;
        // The depth limit is 1 + this level; meld breaking comes with the job's level.
        int searchLevel;
        int jobLevel;
        // A first step, from the hand, to expand the child that plays it; or none.
        const char* first;
        int strategy;
        const char* cards;
        const char* meld;
        double index;
        bool offered;
    };
    // Many rows come in pairs that differ in one value. A1 A2 A3 falls short of the opening of 30
    // and stays unfinished: at search level 0 the depth limit is 1, the child at depth 1 has
    // reached it and is dropped; at level 1 the limit is 2 and it is kept. C6 is taken out of C4
    // C5 C6 at job level 2, not at 1.
    const Case cases[] = {
        {"a joker swap", 0, true, "B5 D9", "B4 J0 B6", 10, 10, nullptr, -1, "B5", "B4", 1.5, true},
        {"a joker swap below level 2", 0, true, "B5 D9", "B4 J0 B6", 10, 1, nullptr, -1, "B5", "B4", 1.5, false},
        {"a lone joker placed", 0, true, "J0", "A1 A2 A3", 10, 10, nullptr, -1, "J0", "A1", -1, true},
        {"a gap filled from a set", 0, true, "C8 D1", "C4 C5 C6 | A7 B7 C7 D7", 10, 10, nullptr, -1, "C7 C8", "C4",
         -1, true},
        {"a run from below the focus", 0, true, "B5 B6 D1", "A4 B4 C4 D4", 10, 10, nullptr, -1, "B4 B5 B6", nullptr,
         -1, true},
        {"a run from a joker below the king", 0, true, "B12 B13 J0 D1", "", 10, 10, nullptr, -1, "J0 B12 B13",
         nullptr, -1, true},
        {"a broken meld at level 2", 0, true, "A6 B6 D1", "C4 C5 C6", 10, 2, nullptr, -1, "A6 B6 C6", nullptr, -1,
         true},
        {"no broken meld at level 1", 0, true, "A6 B6 D1", "C4 C5 C6", 10, 1, nullptr, -1, "A6 B6 C6", nullptr, -1,
         false},
        {"a broken meld after a first step", 0, true, "A6 B6 D1 D2 D3 D9", "C4 C5 C6", 2, 10, "D1 D2 D3", -1,
         "A6 B6 C6", nullptr, -1, true},
        {"the opening comes first", 30, false, "A4 B10 C10 D10 D1", "A1 A2 A3", 10, 10, nullptr, -1, "A4", "A1", -1,
         false},
        {"the opening meld", 30, false, "A4 B10 C10 D10 D1", "A1 A2 A3", 10, 10, nullptr, -1, "B10 C10 D10", nullptr,
         -1, true},
        {"more once the opening is made", 30, false, "A4 B10 C10 D10 D1", "A1 A2 A3", 10, 10, "B10 C10 D10", -1, "A4",
         "A1", -1, true},
        {"an extension once opened", 30, true, "A4 B10 C10 D10 D1", "A1 A2 A3", 10, 10, nullptr, -1, "A4", "A1", -1,
         true},
        {"a dead end at the depth limit", 30, false, "A1 A2 A3 D9", "", 0, 10, nullptr, -1, "A1 A2 A3", nullptr, -1,
         false},
        {"an unfinished plan below the depth limit", 30, false, "A1 A2 A3 D9", "", 1, 10, nullptr, -1, "A1 A2 A3",
         nullptr, -1, true},
        {"a finished plan ends a holding strategy's expansion", 0, true, "A1 A2 A3 B5 D9", "B6 B7 B8", 10, 10,
         nullptr, 3, "B5", "B6", -1, false},
        {"a strategy that prefers laying sees every step", 0, true, "A1 A2 A3 B5 D9", "B6 B7 B8", 10, 10, nullptr, 2,
         "B5", "B6", -1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rules rules;
        rules.fmin = c.fmin;
        Deal cards = deal(c.hand, c.table);
        cards.opened = c.opened;
        turn(rules, cards);
        // The two levels are set apart on purpose: the job's decides on breaking melds and
        // swapping jokers, the one in the search parameter on depth.
        job.limitsValue = ThinkingLimits(c.jobLevel, 0);
        job.custom = c.strategy < 0 ? nullptr : Strategy::create(c.strategy);
        const SearchParam param = SearchParam::normal(ThinkingLimits(c.searchLevel, 0));
        path = root();
        path->expand(param);
        if (c.first != nullptr)
        {
            std::unique_ptr<SearchPath> child = SearchPath::child(*path, handStep(c.first));
            ASSERT_NE(child, nullptr);
            // The child replaces its parent, which is destroyed here, so from now on it has to
            // stand without it.
            path = std::move(child);
        }
        expansion = path->expand(param);
        while (!expansion->search())
        {
        }
        EXPECT_EQ(offers(*expansion, c.cards, c.meld, c.index), c.offered);
    }
}

TEST_F(PathExpansionTest, WhileTheOpeningIsDueOnlyNewMeldsAreTried)
{
    for (const bool opened : {false, true})
    {
        SCOPED_TRACE(opened);
        Rules rules;
        rules.fmin = 30;
        Deal cards = deal("A4 B10 C10 D10 D1", "A1 A2 A3");
        cards.opened = opened;
        turn(rules, cards);
        // A4 would fit A1 A2 A3, but before the opening the expansion must end after phase 1,
        // which makes new melds; once opened the same cards take it through the last phase.
        EXPECT_EQ(expand(SearchParam::normal(ThinkingLimits::FULL)), opened ? PathExpansion::PHASES - 1 : 1);
    }
}

TEST_F(PathExpansionTest, MeldsAreBrokenOnlyBelowTheDepthLimit)
{
    // The path after one step lies at the depth limit of level 0: its expansion ends
    // before it takes cards out of table melds. With room below the limit it goes on
    // to the broken melds and the joker swaps.
    for (const int level : {0, 2})
    {
        SCOPED_TRACE(level);
        // After D1 D2 D3 the hand keeps A6 B6 D9; the third six can come only out of the table
        // run, as C6.
        turn(Rules{}, deal("A6 B6 D1 D2 D3 D9", "C4 C5 C6"));
        const SearchParam param = SearchParam::normal(ThinkingLimits(level, 0));
        path = root();
        // The expansion itself is dropped. The call hands the parameter to the root, and the child
        // must get its depth limit from there, since atDepthLimit() is asked before the child is
        // expanded.
        path->expand(param);
        path = SearchPath::child(*path, handStep("D1 D2 D3"));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->atDepthLimit(), level == 0);
        expansion = path->expand(param);
        while (!expansion->search())
        {
        }
        // This is the bare phase(), not the answer of expand(): 9 means that phase 8 was the last
        // one worked on.
        EXPECT_EQ(expansion->phase(), level == 0 ? 9 : PathExpansion::PHASES);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
