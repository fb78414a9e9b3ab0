/*
 * Turns the numbers of a plan into an action and a rating, and the flags of a hand face into a
 * rating, by rules chosen through the strategy index. judgePlan() sets both results and
 * applyMustPlay() may then soften the action. In each rule set the first matching test decides, so
 * the order of the tests is part of the behaviour. Some limits are randomised by fuzz(), so the
 * same plan can be judged differently on another call.
 */
#include "vuzadureza/tavrin/thinker/Strategy.h"

#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <stdexcept>
#include <string>

namespace vuzadureza::tavrin::thinker {

std::unique_ptr<Strategy> Strategy::create(int aIndex)
{
    if (aIndex < 0 || aIndex >= COUNT)
    {
        throw std::out_of_range("no strategy " + std::to_string(aIndex));
    }
    return std::unique_ptr<Strategy>(new Strategy(aIndex));
}

// The random share does not grow with the value: 10 with factor 0.5 gives 5 up to just under 6.
double Strategy::fuzz(double aValue, double aFactor)
{
    return aValue * (1 - aFactor) + 2 * util::Random::current().next() * aFactor;
}

void Strategy::judgePlan(const PlanValues& aValues)
{
    mAction = PLAY;
    // Set before judging, because judge() may double it. A plan that empties the hand skips the
    // strategy's rules and rates 1000.
    mRating = 1;
    if (aValues.handAfter == 0)
    {
        mRating = 1000;
        return;
    }
    mAction = judge(aValues);
}

// Call it after judgePlan(), which sets the action anew. PLAY and the rating stay untouched.
void Strategy::applyMustPlay()
{
    if (mAction == REJECT)
    {
        mAction = FALLBACK;
        util::Log::trace("must play: a rejected plan is kept as a fallback");
    }
    else if (mAction == HOLD)
    {
        mAction = HOLD_FALLBACK;
    }
}

double Strategy::rateCard(const CardValues& aValues)
{
    // Shares the rating field with judgePlan(), so a plan's rating must be read before a card is
    // rated; the action is left alone.
    mRating = rate(aValues);
    return mRating;
}

int Strategy::judge(const PlanValues& v)
{
    // Strictly smaller: a tie with the smallest opponent hand does not count.
    const bool smallestHand = v.handBefore < v.minOpponent;
    const auto doubled = [this] {
        mRating *= 2;
        return PLAY;
    };
    switch (mIndex)
    {
    case 0:
        // A hand of 20 against a smallest opponent hand of 23 is rejected; against 22 it is
        // played.
        return smallestHand && v.minOpponent > 22 ? REJECT : PLAY;
    case 1:
        if (v.handBefore < v.maxOpponent && v.maxOpponent > 20)
            return REJECT;
        if (v.freeJokersAfter > v.freeJokersBefore)
            return HOLD;
        if (v.freeJokersAfter < v.freeJokersBefore)
            return doubled();
        if (v.notLaid && !v.jokerMoved)
            return PLAY;
        if (!v.jokerMoved && v.handBefore > fuzz(v.avgOpponent, 0.5))
            return PLAY;
        if (v.faceKept && !v.jokerMoved)
            return PLAY;
        if (v.naturals == 0)
            return REJECT;
        if (v.minOpponent < 3 && v.handAfter < v.minOpponent)
            return PLAY;
        return HOLD;
    case 2:
        return PLAY;
    case 3:
        if (smallestHand && v.minOpponent > 22)
            return REJECT;
        if (v.freeJokersAfter > v.freeJokersBefore)
            return HOLD;
        if (v.freeJokersAfter < v.freeJokersBefore)
            return doubled();
        if (!v.jokerMoved)
            return PLAY;
        if (v.naturals == 0)
            return REJECT;
        // The limit lies between 0.975 and 1.675, so an opponent with one card nearly always leads
        // to PLAY and one with two cards never does.
        if (v.minOpponent < fuzz(1.5, 0.35))
            return PLAY;
        return HOLD;
    case 4:
        if (smallestHand && v.minOpponent < 22)
            return REJECT;
        if (v.freeJokersAfter > v.freeJokersBefore)
            return HOLD;
        if (v.freeJokersAfter < v.freeJokersBefore)
            return doubled();
        if (v.notLaid && !v.jokerMoved)
            return PLAY;
        if (!v.jokerMoved && v.handBefore > fuzz(2.5 * v.minOpponent, 0.2))
            return PLAY;
        if (v.naturals == 0)
            return REJECT;
        if (v.faceKept)
            return PLAY;
        if (v.moved >= 3)
            return PLAY;
        if (v.handBefore > fuzz(v.avgOpponent, 0.15))
            return PLAY;
        // Reached with fewer than three cards moved. Two cards from a hand of 4 beat a limit of
        // 1.6 to just under 2; from a hand of 5 the limit starts at 2, so the plan is held.
        if (v.moved > fuzz(v.handBefore / 2.0, 0.2))
            return PLAY;
        return HOLD;
    case 5:
        if (smallestHand && v.minOpponent > 22)
            return REJECT;
        if (v.notLaid)
            return PLAY;
        if (v.handBefore > v.avgOpponent + 2)
            return PLAY;
        if (v.moved >= 2)
            return PLAY;
        return HOLD;
    default:
        return PLAY;
    }
}

double Strategy::rate(const CardValues& c) const
{
    const bool jokerLike = c.joker || c.replacesJoker;
    switch (mIndex)
    {
    case 0:
    case 3:
        return jokerLike ? -1 : 1;
    case 1:
        if (jokerLike)
            return -20;
        if (c.fits)
            return -15;
        if (c.duplicate)
            return 10;
        if (c.hasPartner)
            return -10;
        // Gives 1 to 4. A face that does not nearly fit but is available elsewhere gets 1 + 2 + 1
        // = 4.
        return 1 + (c.nearlyFits ? 0 : 2) + (c.availableElsewhere ? 1 : 0);
    case 2:
        if (c.replacesJoker)
            return 3;
        if (c.nearlyFits)
            return 2;
        return 1;
    case 4:
        if (jokerLike)
            return -100;
        if (c.fits)
            return -80;
        if (c.duplicate)
            return 10;
        // A partner outweighs the bonuses: at best -10 + 2 + 1 = -7, still below the 0 needed for
        // parking.
        return (c.hasPartner ? -10 : 1) + (c.nearlyFits ? 0 : 2) + (c.availableElsewhere ? 1 : 0);
    case 5:
        if (jokerLike)
            return -2;
        if (c.fits)
            return -1;
        if (c.duplicate)
            return 2;
        return 1;
    default:
        return 1;
    }
}

} // namespace vuzadureza::tavrin::thinker
