#pragma once

// A table of four seats for the computer opponent's tests: the referee's fixture
// with the turn given to a seat, and a search job with a chosen strategy and
// limits on which paths can be made.

#include "vuzadureza/tavrin/context/TurnFixture.h"
#include "vuzadureza/tavrin/thinker/PlanStep.h"
#include "vuzadureza/tavrin/thinker/SearchJob.h"
#include "vuzadureza/tavrin/thinker/SearchPath.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::thinker::testing {

using context::testing::deal;
using context::testing::Deal;
using context::testing::parseCard;
using context::testing::parseCards;
using context::testing::Rules;

class TestJob final : public SearchJob
{
public:
    Strategy strategyObject;
    // When set, judges instead of the default strategy.
    std::unique_ptr<Strategy> custom;
    ThinkingLimits limitsValue = ThinkingLimits::FULL;

    Strategy& strategy() override { return custom ? *custom : strategyObject; }
    const ThinkingLimits& limits() const override { return limitsValue; }
};

// A step that takes these hand cards of seat 0, in order, to a new meld.
inline PlanStep handStep(const std::string& aCards)
{
    PlanStep step;
    for (const cards::CardId* card : parseCards(aCards))
    {
        step.add(CardSource::hand(card, 0));
    }
    return step;
}

class ThinkerFixture : public context::testing::TurnFixture
{
protected:
    // The deal laid out and the turn given to seat 0.
    void turn(const Rules& aRules, const Deal& aDeal)
    {
        play(aRules, aDeal);
        context.setTurn(0);
    }

    std::unique_ptr<SearchPath> root() { return std::make_unique<SearchPath>(job, context); }

    TestJob job;
};

} // namespace vuzadureza::tavrin::thinker::testing
