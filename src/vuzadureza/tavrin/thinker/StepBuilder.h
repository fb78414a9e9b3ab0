#pragma once

#include "vuzadureza/tavrin/thinker/PlanStep.h"

#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::thinker {

class Constraint;
struct Anchor;

// Grows the alternative steps of one plan step source by source under an
// admission rule. A face that can be had by breaking either of two table melds
// gives two alternatives, one through each meld, and each later source is added
// to both; all alternatives always hold the same number of sources.
class StepBuilder
{
public:
    explicit StepBuilder(context::Context& aContext);

    // Drops all steps and puts the rule in force.
    void clear(const Constraint& aConstraint);
    // Adds the source (or its alternate) to every step that admits it; false, and no
    // change, when none does or there is no source.
    bool add(const CardSource* aSource);
    // Points every step at the anchor's meld and drops those that refuse.
    void toMeld(const Anchor& aAnchor);

    int size() const { return mSteps.empty() ? 0 : mSteps.front().size(); }
    const std::vector<PlanStep>& steps() const { return mSteps; }

private:
    context::Context& mContext;
    const Constraint* mConstraint;
    std::vector<PlanStep> mSteps;
    std::vector<PlanStep> mExtra;
    std::vector<bool> mMarked;
};

} // namespace vuzadureza::tavrin::thinker
