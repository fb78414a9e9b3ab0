/*
 * Pins down how the strategies judge plans and rate cards, using hand-filled PlanValues and
 * CardValues instead of a game. judgePlan() leaves an action and a rating on the strategy,
 * applyMustPlay() may then turn that action into a fallback, and rateCard() returns a rating that
 * rating() repeats. Index -1 stands for a default-built Strategy, 0 to COUNT - 1 for those from
 * Strategy::create(). Some thresholds carry random noise, so the large judging test repeats each
 * case under a seeded random source.
 */
#include "vuzadureza/tavrin/thinker/Strategy.h"

#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::thinker {
namespace {

// Maps a negative index to the default Strategy, so that case tables can cover it next to the
// numbered ones.
std::unique_ptr<Strategy> make(int aIndex)
{
    return aIndex < 0 ? std::make_unique<Strategy>() : Strategy::create(aIndex);
}

// An empty hand after the plan must outrank every other test. The remaining values describe a
// large opponent hand and a freed joker, which elsewhere in these tests lead to REJECT or HOLD.
TEST(StrategyTest, EveryStrategyPlaysAGoingOutPlanAtRating1000)
{
    PlanValues out;
    out.handBefore = 3;
    out.handAfter = 0;
    out.moved = 3;
    // Values that would make every strategy reject or hold otherwise.
    out.minOpponent = 10;
    out.maxOpponent = 30;
    out.freeJokersAfter = 1;
    // Starts at -1 to include the default strategy.
    for (int index = -1; index < Strategy::COUNT; ++index)
    {
        SCOPED_TRACE(index);
        auto strategy = make(index);
        strategy->judgePlan(out);
        EXPECT_EQ(strategy->action(), Strategy::PLAY);
        EXPECT_EQ(strategy->rating(), 1000);
    }
}

// Strategy 1 judged into a given action: PLAY, REJECT or HOLD straight from its
// tests, FALLBACK and HOLD_FALLBACK through one must-play adjustment.
std::unique_ptr<Strategy> judgedInto(int aAction)
{
    // With these values strategy 1 plays: the seat has not laid yet, no joker is moved and no
    // opponent holds more than 20 cards. The branches below change one value each to reach the
    // other actions.
    auto strategy = Strategy::create(1);
    PlanValues values;
    values.handBefore = 10;
    values.handAfter = 8;
    values.minOpponent = 5;
    values.maxOpponent = 12;
    values.notLaid = true;
    if (aAction == Strategy::REJECT || aAction == Strategy::FALLBACK)
    {
        // An opponent hand of 25 is over 20 and bigger than the seat's own 10, which strategy 1
        // rejects.
        values.maxOpponent = 25;
    }
    if (aAction == Strategy::HOLD || aAction == Strategy::HOLD_FALLBACK)
    {
        // One free joker after the plan and none set before it counts as a freed joker, which
        // strategy 1 holds back.
        values.freeJokersAfter = 1;
    }
    strategy->judgePlan(values);
    if (aAction == Strategy::FALLBACK || aAction == Strategy::HOLD_FALLBACK)
    {
        // The fallbacks are not reached by judging here: FALLBACK comes from a REJECT and
        // HOLD_FALLBACK from a HOLD that was adjusted.
        strategy->applyMustPlay();
    }
    return strategy;
}

// PLAY must survive the adjustment unchanged, and a second adjustment must not move a fallback any
// further. For the two fallback rows judgedInto() has already adjusted once, so the call in the
// loop is the second.
TEST(StrategyTest, MustPlayTurnsDropsIntoFallbacks)
{
    struct Case
    {
        int before;
        int after;
    };
    const Case cases[] = {
        {Strategy::PLAY, Strategy::PLAY},
        {Strategy::REJECT, Strategy::FALLBACK},
        {Strategy::FALLBACK, Strategy::FALLBACK},
        {Strategy::HOLD, Strategy::HOLD_FALLBACK},
        {Strategy::HOLD_FALLBACK, Strategy::HOLD_FALLBACK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before);
        auto strategy = judgedInto(c.before);
        // Checks the starting action first; without it a wrong start could still end in the
        // expected action, as REJECT and FALLBACK both end in FALLBACK.
        ASSERT_EQ(strategy->action(), c.before);
        strategy->applyMustPlay();
        EXPECT_EQ(strategy->action(), c.after);
    }
}

// Checks both sides of each limit for a seat with 10 cards. Strategy 0 rejects when the smallest
// opponent hand is 23 but plays at 22. Strategy 4 works the other way round: it rejects at 21 and
// plays at 22. At 9 it plays as well, because the seat then no longer holds fewer cards than its
// opponents.
TEST(StrategyTest, SmallestHandRulesOfStrategiesZeroAndFour)
{
    PlanValues values;
    values.handBefore = 10;
    values.handAfter = 9;
    values.naturals = 1;
    struct Case
    {
        int index;
        int minOpponent;
        int action;
    };
    const Case cases[] = {
        {0, 23, Strategy::REJECT}, {0, 22, Strategy::PLAY}, {0, 9, Strategy::PLAY},
        {4, 21, Strategy::REJECT}, {4, 22, Strategy::PLAY}, {4, 9, Strategy::PLAY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.index << " " << c.minOpponent);
        auto strategy = Strategy::create(c.index);
        values.minOpponent = c.minOpponent;
        values.notLaid = true;
        strategy->judgePlan(values);
        EXPECT_EQ(strategy->action(), c.action);
    }
}

// A rating below 0 keeps a face in the hand when a card is chosen for parking, so the sign matters
// here more than the size.
TEST(StrategyTest, JokerFacesAreKeptExceptByStrategyTwo)
{
    CardValues joker;
    joker.joker = true;
    CardValues swap;
    swap.replacesJoker = true;
    for (int index = 0; index < Strategy::COUNT; ++index)
    {
        SCOPED_TRACE(index);
        auto strategy = Strategy::create(index);
        if (index == 2)
        {
            EXPECT_EQ(strategy->rateCard(joker), 1);
            // Strategy 2 gives up a card that could replace a table joker sooner than the joker
            // itself, 3 against 1.
            EXPECT_EQ(strategy->rateCard(swap), 3);
        }
        else
        {
            EXPECT_LT(strategy->rateCard(joker), 0);
            EXPECT_LT(strategy->rateCard(swap), 0);
        }
    }
    CardValues partner;
    partner.hasPartner = true;
    const double rating = Strategy::create(4)->rateCard(partner);
    // The range spans what strategy 4 gives the partner variants in the table further down: -8 for
    // a partner alone, -10 if it also nearly fits, -7 if it is also available elsewhere.
    EXPECT_GE(rating, -10);
    EXPECT_LE(rating, -7);
}

// Bits to be combined with |. LAID is 0 and only spells out that NOT_LAID is absent, so LAID |
// KEPT equals KEPT.
enum PlanFlag : unsigned
{
    LAID = 0,
    NOT_LAID = 1,
    JOKER = 2,
    KEPT = 4,
};

// Builds the values of one plan from the hand sizes before and after it, the opponents' smallest,
// mean and largest hand, and flags. By default one natural card is moved and no joker is free
// before or after.
PlanValues plan(int aBefore, int aAfter, int aMin, double aAvg, int aMax, unsigned aFlags, int aNaturals = 1,
                int aJokersBefore = 0, int aJokersAfter = 0)
{
    PlanValues values;
    values.handBefore = aBefore;
    values.handAfter = aAfter;
    // Derived from the hand sizes, so plan(10, 7, ...) moves three cards. aNaturals is independent
    // of it: a plan with JOKER and 0 naturals moves a joker alone.
    values.moved = aBefore - aAfter;
    values.minOpponent = aMin;
    values.avgOpponent = aAvg;
    values.maxOpponent = aMax;
    values.notLaid = (aFlags & NOT_LAID) != 0;
    values.jokerMoved = (aFlags & JOKER) != 0;
    values.faceKept = (aFlags & KEPT) != 0;
    values.naturals = aNaturals;
    values.freeJokersBefore = aJokersBefore;
    values.freeJokersAfter = aJokersAfter;
    return values;
}

// Each case is decided by one test of the strategy's list (the earlier ones do not
// hold); the fuzzed thresholds are kept clear of the values compared with them.
TEST(StrategyTest, EachJudgeTestDecidesInItsOrder)
{
    struct Case
    {
        const char* name;
        int index;
        PlanValues values;
        int action;
        double rating;
    };
    // Neighbouring rows often differ in just the value that decides. Strategy 1 with a mean of 12
    // plays from 10 cards, above half the mean, and holds from 4. Strategy 5 with 10 cards plays
    // at a mean of 7.5, since 10 is above 9.5, and holds at 8, since 10 is not above 10. A new row
    // must also fail every earlier test of its strategy, or it checks the wrong one.
    const Case cases[] = {
        {"1: a bigger hand over 20 rejects", 1, plan(10, 9, 5, 13, 21, NOT_LAID), Strategy::REJECT, 1},
        {"1: a freed joker holds", 1, plan(10, 9, 5, 8, 12, NOT_LAID, 1, 0, 1), Strategy::HOLD, 1},
        {"1: a bound joker doubles", 1, plan(10, 9, 5, 8, 12, JOKER, 0, 1, 0), Strategy::PLAY, 2},
        {"1: not laid without joker plays", 1, plan(4, 3, 5, 12, 12, NOT_LAID), Strategy::PLAY, 1},
        {"1: a hand above half the mean plays", 1, plan(10, 9, 5, 12, 12, LAID), Strategy::PLAY, 1},
        {"1: a kept face plays", 1, plan(4, 3, 5, 12, 12, KEPT), Strategy::PLAY, 1},
        {"1: otherwise holds", 1, plan(4, 3, 5, 12, 12, LAID), Strategy::HOLD, 1},
        {"1: a joker alone rejects", 1, plan(4, 3, 5, 12, 12, JOKER | KEPT, 0), Strategy::REJECT, 1},
        {"1: beating a hand below 3 plays", 1, plan(4, 1, 2, 12, 12, JOKER), Strategy::PLAY, 1},
        {"1: not beating it holds", 1, plan(4, 2, 2, 12, 12, JOKER), Strategy::HOLD, 1},
        {"2: plays whatever", 2, plan(4, 3, 30, 30, 30, JOKER, 0, 0, 2), Strategy::PLAY, 1},
        {"3: the smallest hand over 22 rejects", 3, plan(10, 9, 23, 23, 23, NOT_LAID), Strategy::REJECT, 1},
        {"3: a freed joker holds", 3, plan(10, 9, 5, 8, 12, NOT_LAID, 1, 1, 2), Strategy::HOLD, 1},
        {"3: a bound joker doubles", 3, plan(10, 9, 5, 8, 12, JOKER, 0, 2, 1), Strategy::PLAY, 2},
        {"3: no joker plays", 3, plan(10, 9, 5, 8, 12, LAID), Strategy::PLAY, 1},
        {"3: a joker alone rejects", 3, plan(10, 9, 1, 8, 12, JOKER, 0), Strategy::REJECT, 1},
        {"3: two cards left elsewhere hold", 3, plan(10, 9, 2, 8, 12, JOKER), Strategy::HOLD, 1},
        {"4: the smallest hand under 22 rejects", 4, plan(4, 3, 21, 21, 21, NOT_LAID), Strategy::REJECT, 1},
        {"4: a freed joker holds", 4, plan(10, 9, 5, 8, 12, NOT_LAID, 1, 0, 1), Strategy::HOLD, 1},
        {"4: a bound joker doubles", 4, plan(10, 9, 5, 8, 12, JOKER, 0, 1, 0), Strategy::PLAY, 2},
        {"4: not laid without joker plays", 4, plan(10, 9, 6, 12, 12, NOT_LAID), Strategy::PLAY, 1},
        {"4: a hand far above the smallest plays", 4, plan(30, 29, 5, 12, 12, LAID), Strategy::PLAY, 1},
        {"4: nothing natural rejects", 4, plan(10, 9, 6, 12, 12, LAID | KEPT, 0), Strategy::REJECT, 1},
        {"4: a kept face plays", 4, plan(10, 9, 6, 12, 12, JOKER | KEPT), Strategy::PLAY, 1},
        {"4: three moved play", 4, plan(10, 7, 6, 12, 12, JOKER), Strategy::PLAY, 1},
        {"4: a hand above the mean plays", 4, plan(10, 9, 6, 8, 12, JOKER), Strategy::PLAY, 1},
        {"4: half the hand moved plays", 4, plan(4, 2, 4, 8, 12, JOKER), Strategy::PLAY, 1},
        {"4: otherwise holds", 4, plan(4, 3, 4, 8, 12, JOKER), Strategy::HOLD, 1},
        {"4: otherwise holds, bigger hand", 4, plan(10, 9, 6, 12, 12, JOKER), Strategy::HOLD, 1},
        {"5: the smallest hand over 22 rejects", 5, plan(10, 9, 23, 23, 23, NOT_LAID), Strategy::REJECT, 1},
        {"5: not laid plays", 5, plan(4, 3, 5, 12, 12, NOT_LAID | JOKER, 0), Strategy::PLAY, 1},
        {"5: a hand two above the mean plays", 5, plan(10, 9, 5, 7.5, 12, LAID), Strategy::PLAY, 1},
        {"5: two moved play", 5, plan(10, 8, 5, 8, 12, LAID), Strategy::PLAY, 1},
        {"5: otherwise holds", 5, plan(10, 9, 5, 8, 12, LAID), Strategy::HOLD, 1},
        {"default: plays whatever", -1, plan(4, 3, 30, 30, 30, JOKER, 0, 0, 2), Strategy::PLAY, 1},
    };
    // A fixed seed makes the noise repeat from run to run, so a failing row fails again.
    util::Random random(11);
    util::ScopedRandom scoped(random);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto strategy = make(c.index);
        // Fuzzed tests draw afresh each time: judge often to meet both ends of the noise.
        for (int trial = 0; trial < 20; ++trial)
        {
            // The same object judges all 20 times, so a verdict must not build on the previous
            // one: a doubled rating has to stay 2 and not grow.
            strategy->judgePlan(c.values);
            ASSERT_EQ(strategy->action(), c.action);
            ASSERT_EQ(strategy->rating(), c.rating);
        }
    }
}

// The rows combine flags to show which one wins. For strategies 1 and 4 a joker or a card
// replacing one comes first, then a fit, then a duplicate, then a partner. The rest is additive:
// strategy 1 gives a plain card 3, takes 2 off if it nearly fits and adds 1 if it is available
// elsewhere, so both together give 3 - 2 + 1 = 2.
TEST(StrategyTest, CardRatingsFollowEachStrategysTable)
{
    enum Flag : unsigned
    {
        PLAIN = 0,
        DUPLICATE = 1,
        ELSEWHERE = 2,
        JOKER_FACE = 4,
        REPLACES = 8,
        FITS = 16,
        NEARLY = 32,
        PARTNER = 64,
    };
    // Turns the bits of a row into CardValues, setting every field so that PLAIN leaves all of
    // them false.
    const auto card = [](unsigned aFlags) {
        CardValues values;
        values.duplicate = (aFlags & DUPLICATE) != 0;
        values.availableElsewhere = (aFlags & ELSEWHERE) != 0;
        values.joker = (aFlags & JOKER_FACE) != 0;
        values.replacesJoker = (aFlags & REPLACES) != 0;
        values.fits = (aFlags & FITS) != 0;
        values.nearlyFits = (aFlags & NEARLY) != 0;
        values.hasPartner = (aFlags & PARTNER) != 0;
        return values;
    };
    struct Case
    {
        int index;
        unsigned flags;
        double rating;
    };
    const Case cases[] = {
        {0, JOKER_FACE, -1}, {0, REPLACES, -1}, {0, FITS | DUPLICATE, 1}, {0, PLAIN, 1},
        {3, JOKER_FACE, -1}, {3, REPLACES | FITS, -1}, {3, PARTNER, 1},
        {1, JOKER_FACE | DUPLICATE, -20}, {1, REPLACES, -20}, {1, FITS | DUPLICATE, -15},
        {1, DUPLICATE | PARTNER, 10}, {1, PARTNER | ELSEWHERE, -10}, {1, PLAIN, 3},
        {1, NEARLY, 1}, {1, ELSEWHERE, 4}, {1, NEARLY | ELSEWHERE, 2},
        {2, JOKER_FACE, 1}, {2, REPLACES | NEARLY, 3}, {2, NEARLY | FITS, 2}, {2, FITS | DUPLICATE, 1},
        {4, JOKER_FACE, -100}, {4, REPLACES | FITS, -100}, {4, FITS | DUPLICATE, -80},
        {4, DUPLICATE | PARTNER, 10}, {4, PARTNER, -8}, {4, PARTNER | NEARLY, -10},
        {4, PARTNER | NEARLY | ELSEWHERE, -9}, {4, PARTNER | ELSEWHERE, -7}, {4, PLAIN, 3},
        {4, NEARLY, 1}, {4, ELSEWHERE, 4},
        {5, JOKER_FACE, -2}, {5, REPLACES, -2}, {5, FITS | DUPLICATE, -1}, {5, DUPLICATE | PARTNER, 2},
        {5, PLAIN, 1}, {5, NEARLY | ELSEWHERE, 1},
        {-1, JOKER_FACE | FITS, 1}, {-1, DUPLICATE, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.index << " flags " << c.flags);
        auto strategy = make(c.index);
        EXPECT_EQ(strategy->rateCard(card(c.flags)), c.rating);
        // rating() must repeat the card's rating, as it does the plan's after judgePlan().
        EXPECT_EQ(strategy->rating(), c.rating);
    }
}

// Draws 200 times to spread over the noise range, which is half-open: 4, which is 8 * 0.5, may
// occur, 5 may not.
TEST(StrategyTest, FuzzAddsAnAbsoluteNoise)
{
    util::Random random(5);
    util::ScopedRandom scoped(random);
    for (int i = 0; i < 200; ++i)
    {
        const double value = Strategy::fuzz(8, 0.5);
        EXPECT_GE(value, 4);
        EXPECT_LT(value, 5);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
