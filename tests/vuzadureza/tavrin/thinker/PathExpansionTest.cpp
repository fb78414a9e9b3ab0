#include "vuzadureza/tavrin/thinker/PathExpansion.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class PathExpansionTest : public ThinkerFixture
{
protected:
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
        while (!expansion->search())
        {
        }
        return expansion->phase() - 1;
    }

    bool anyStep(bool (*aTest)(const PlanStep&)) const
    {
        for (const auto& child : expansion->result())
        {
            if (aTest(child->steps().back()))
            {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<SearchPath> path;
    std::unique_ptr<PathExpansion> expansion;
};

bool holds(const PlanStep& aStep, const char* aCard)
{
    for (const CardSource& source : aStep.sources())
    {
        if (source.card() == parseCard(aCard))
        {
            return true;
        }
    }
    return false;
}

TEST_F(PathExpansionTest, ACanPlaySearchUsesNoHandJokerAndStopsAfterTheFirstExtensions)
{
    turn(Rules{}, deal("A1 A2 J0 C9", "B5 B6 B7", ""));
    EXPECT_EQ(expand(SearchParam::canPlay(ThinkingLimits(0, 0))), 3);
    EXPECT_TRUE(expansion->result().empty());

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
    const std::size_t eligible = expansion->result().size();
    ASSERT_GT(eligible, 10U);

    util::Random random(11);
    util::ScopedRandom scoped(random);
    const int trials = 600;
    std::size_t kept = 0;
    for (int i = 0; i < trials; ++i)
    {
        expand(SearchParam::normal(ThinkingLimits(10, 1)));
        kept += expansion->result().size();
    }
    const double share = static_cast<double>(kept) / static_cast<double>(eligible * trials);
    RecordProperty("kept_share", std::to_string(share));
    EXPECT_NEAR(share, 1 - 1 / 1.05, 0.008);

    SearchParam must = SearchParam::normal(ThinkingLimits(10, 1));
    must.setMustPlay(true);
    expand(must);
    EXPECT_EQ(expansion->result().size(), eligible);
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
