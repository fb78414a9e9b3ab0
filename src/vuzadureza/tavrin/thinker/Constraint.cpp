/*
 * Holds the rules that say which card sources may open or join a step, and hands out one shared
 * object for each rule. A rule looks at the step grown so far, the source offered, the game type's
 * joker options and the turn control's record of loose cards. The new-meld rule does its work in
 * mayAccept, while the extension and swap rules judge jokers in mayUse.
 */
#include "vuzadureza/tavrin/thinker/Constraint.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/thinker/CardSource.h"
#include "vuzadureza/tavrin/thinker/PlanStep.h"

namespace vuzadureza::tavrin::thinker {

namespace {

using rummi::GameType;

enum class NewMeld
{
    RUN,
    SET,
};

class NewMeldConstraint final : public Constraint
{
public:
    explicit NewMeldConstraint(NewMeld aKind) : mKind(aKind) {}

    bool mayUse(context::Context&, const CardSource&) const override { return true; }

    bool mayAccept(context::Context& aContext, const PlanStep& aStep, const CardSource& aSource) const override
    {
        if (!aStep.admits(aSource))
        {
            return false;
        }
        // The whole step counts here, not just the new card: a joker already in the step can rule
        // out a natural card.
        if (aContext.gameType().hasJokerRule(GameType::JOKER_REUSE) && !aStep.jokerReuseAllowed(aContext, aSource))
        {
            return false;
        }
        const int size = aStep.size();
        // A set 7 7 joker refuses even a natural fourth 7.
        if (mKind == NewMeld::SET && size >= 3 && (aSource.isJoker() || aStep.hasJoker()))
        {
            return false;
        }
        if (aSource.isLooseOrHand())
        {
            if (size < 3)
            {
                return true;
            }
            // Hand 5 followed by table 6 and 7 may still take hand 8 as a run, because its first
            // card is from the hand; a set with two table cards stays at three.
            return mKind == NewMeld::RUN ? aStep.firstIsLooseOrHand() : aStep.allLooseOrHand();
        }
        if (size >= 3)
        {
            return false;
        }
        // Two table or spare cards cannot take a third one, so a step that reaches three cards has
        // at least one loose or hand card.
        return size != 2 || aStep.hasLooseOrHand();
    }

private:
    NewMeld mKind;
};

// Under the joker option "reuse", a joker that lay on the table or a spare slot at
// turn start may not be placed again.
bool reusableJoker(context::Context& aContext, const CardSource& aSource)
{
    return !aSource.isJoker() || !aContext.gameType().hasJokerRule(GameType::JOKER_REUSE) ||
           aContext.turnControl().wasLoose(aSource.card());
}

class RunExtensionConstraint final : public Constraint
{
public:
    bool mayUse(context::Context& aContext, const CardSource& aSource) const override
    {
        return reusableJoker(aContext, aSource);
    }
    bool mayAccept(context::Context&, const PlanStep& aStep, const CardSource& aSource) const override
    {
        // Hand 8 then spare 9 is refused; spare 8 then hand 9 passes.
        return aSource.isLooseOrHand() || aStep.size() == 0;
    }
};

class SetExtensionConstraint final : public Constraint
{
public:
    bool mayUse(context::Context& aContext, const CardSource& aSource) const override
    {
        return reusableJoker(aContext, aSource);
    }
    bool mayAccept(context::Context&, const PlanStep&, const CardSource&) const override { return true; }
};

class JokerSwapConstraint final : public Constraint
{
public:
    bool mayUse(context::Context& aContext, const CardSource& aSource) const override
    {
        if (aSource.isJoker())
        {
            return false;
        }
        return !aContext.gameType().hasJokerRule(GameType::JOKER_REPNW) ||
               aContext.turnControl().wasLoose(aSource.card());
    }
    bool mayAccept(context::Context&, const PlanStep&, const CardSource&) const override { return true; }
};

class AnyConstraint final : public Constraint
{
public:
    bool mayUse(context::Context&, const CardSource&) const override { return true; }
    bool mayAccept(context::Context&, const PlanStep&, const CardSource&) const override { return true; }
};

} // namespace

const Constraint& Constraint::newRun()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const NewMeldConstraint sRule(NewMeld::RUN);
    return sRule;
}

const Constraint& Constraint::newSet()
{
    static const NewMeldConstraint sRule(NewMeld::SET);
    return sRule;
}

const Constraint& Constraint::runExtension()
{
    static const RunExtensionConstraint sRule;
    return sRule;
}

const Constraint& Constraint::setExtension()
{
    static const SetExtensionConstraint sRule;
    return sRule;
}

const Constraint& Constraint::jokerSwap()
{
    static const JokerSwapConstraint sRule;
    return sRule;
}

const Constraint& Constraint::any()
{
    static const AnyConstraint sRule;
    return sRule;
}

} // namespace vuzadureza::tavrin::thinker
