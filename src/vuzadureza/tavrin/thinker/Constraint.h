#pragma once

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::thinker {

class CardSource;
class PlanStep;

// The admission rule under which the step builder grows a step: whether a source
// may be used at all (the first source of a step passes this test alone), and
// whether it may join a given step. The rules hold no state; one shared instance
// of each serves every expansion.
class Constraint
{
public:
    virtual ~Constraint() = default;

    virtual bool mayUse(context::Context& aContext, const CardSource& aSource) const = 0;
    virtual bool mayAccept(context::Context& aContext, const PlanStep& aStep, const CardSource& aSource) const = 0;

    // A new run: one loose or hand card among the first three; beyond three only
    // loose or hand cards, and only when the first one is.
    static const Constraint& newRun();
    // A new set: as a new run, but beyond three only when every card so far is
    // loose or from the hand, and never a fourth card next to a joker.
    static const Constraint& newSet();
    // Cards added to a table run: loose or hand cards, and one other card only as
    // the first.
    static const Constraint& runExtension();
    static const Constraint& setExtension();
    // A natural card taking a table joker's place.
    static const Constraint& jokerSwap();
    // Everything.
    static const Constraint& any();
};

} // namespace vuzadureza::tavrin::thinker
