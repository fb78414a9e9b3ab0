/*
 * Keeps a list of alternative plan steps and extends them together, one source at a time. clear()
 * sets the rule, add() extends, forks or drops alternatives, and toMeld() aims the remaining ones
 * at a meld. An alternative that cannot take a source is removed as soon as another one can.
 */
#include "vuzadureza/tavrin/thinker/StepBuilder.h"

#include "vuzadureza/tavrin/thinker/Anchor.h"
#include "vuzadureza/tavrin/thinker/Constraint.h"

namespace vuzadureza::tavrin::thinker {

StepBuilder::StepBuilder(context::Context& aContext) : mContext(aContext), mConstraint(&Constraint::any()) {}

void StepBuilder::clear(const Constraint& aConstraint)
{
    mSteps.clear();
    // Only the address is kept, so the rule has to outlive its use here.
    mConstraint = &aConstraint;
}

bool StepBuilder::add(const CardSource* aSource)
{
    if (aSource == nullptr)
    {
        return false;
    }
    const CardSource* candidates[2] = {nullptr, nullptr};
    int count = 0;
    if (mConstraint->mayUse(mContext, *aSource))
    {
        candidates[count++] = aSource;
    }
    if (aSource->alternate() != nullptr && mConstraint->mayUse(mContext, *aSource->alternate()))
    {
        candidates[count++] = aSource->alternate();
    }
    if (mSteps.empty())
    {
        for (int i = 0; i < count; ++i)
        {
            mSteps.emplace_back();
            mSteps.back().add(*candidates[i]);
        }
        return count > 0;
    }
    if (count == 0)
    {
        return false;
    }
    mExtra.clear();
    mMarked.assign(mSteps.size(), false);
    bool anyTook = false;
    for (std::size_t s = 0; s < mSteps.size(); ++s)
    {
        PlanStep& step = mSteps[s];
        const bool first = mConstraint->mayAccept(mContext, step, *candidates[0]);
        const bool second = count > 1 && mConstraint->mayAccept(mContext, step, *candidates[1]);
        // The fork is copied before the step takes the first candidate, so each version gets
        // exactly one of the two.
        if (first && second)
        {
            mExtra.push_back(step);
            mExtra.back().add(*candidates[1]);
        }
        if (first || second)
        {
            step.add(*candidates[first ? 0 : 1]);
            anyTook = true;
        }
        else
        {
            mMarked[s] = true;
        }
    }
    // No step has taken a card at this point, so the list is still as it was before the call.
    if (!anyTook)
    {
        return false;
    }
    // If one of three steps refuses and another forks, two stay and one fork is appended, which
    // gives three again.
    std::vector<PlanStep> kept;
    kept.reserve(mSteps.size() + mExtra.size());
    for (std::size_t s = 0; s < mSteps.size(); ++s)
    {
        if (!mMarked[s])
        {
            kept.push_back(std::move(mSteps[s]));
        }
    }
    for (PlanStep& extra : mExtra)
    {
        kept.push_back(std::move(extra));
    }
    mSteps = std::move(kept);
    return true;
}

void StepBuilder::toMeld(const Anchor& aAnchor)
{
    // Going backwards keeps the indices of the unvisited steps valid after an erase.
    for (std::size_t i = mSteps.size(); i-- > 0;)
    {
        if (!mSteps[i].toMeld(aAnchor))
        {
            mSteps.erase(mSteps.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace vuzadureza::tavrin::thinker
