/*
 * Checks how a plan step arranges itself before it is played: the order of its cards, its
 * destination and the sources it takes together. Steps are built from marked card texts, given a
 * destination with toMeld() where the test needs one, and passed to normalise(), which may reorder
 * the cards or turn a new meld into an addition. The steps are not carried out, so the table stays
 * as dealt.
 */
#include "vuzadureza/tavrin/thinker/PlanStep.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/thinker/Anchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;
using cards::CardId;

class PlanStepTest : public ThinkerFixture
{
protected:
    // "h" marks a hand card, "t" a table card (breaking its meld).
    PlanStep step(const std::vector<std::string>& aSources)
    {
        // A table card is looked up in the dealt table to find its meld, so turn() has to come
        // before this call.
        PlanStep made;
        for (const std::string& source : aSources)
        {
            const CardId* card = parseCard(source.substr(2));
            made.add(source[0] == 'h' ? CardSource::hand(card, 0)
                                      : CardSource::tableBreak(card, meldOf(source.substr(2)).first()));
        }
        return made;
    }

    static std::string order(const PlanStep& aStep)
    {
        std::string text;
        for (const CardSource& source : aStep.sources())
        {
            text += (text.empty() ? "" : " ") + source.card()->face()->toString();
        }
        return text;
    }
};

TEST_F(PlanStepTest, RunStepsAreLaidMiddleOut)
{
    struct Case
    {
        std::vector<std::string> sources;
        const char* order;
    };
    // t1 t2 h1 h2 h3 t3, h1 t1 h2 and h1 t1 t2 h2.
    const Case cases[] = {
        {{"t B3", "t B4", "h B5", "h B6", "h B7", "t B8"}, "B5 B6 B7 B4 B3 B8"},
        {{"h B5", "t B6", "h B7"}, "B6 B5 B7"},
        {{"h B5", "t B6", "t B7", "h B8"}, "B6 B7 B5 B8"},
    };
    // The order starts inside the run and grows outward, lower side first, so each card touches
    // one already laid: from B6, B5 goes below and then B7 above.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.order);
        turn(Rules{}, deal("B5 B6 B7", "B2 B3 B4 | B8 B9 B10 B11 | B6 C6 D6 | A7 B7 C7 D7", ""));
        PlanStep made = step(c.sources);
        // None of the cards comes from the set of sevens, so toMeld() has no reason to refuse;
        // whether they fit there is not its concern.
        made.toMeld({meldOf("A7").first(), 4, 1});
        made.normalise(context);
        EXPECT_EQ(order(made), c.order);
    }
}

TEST_F(PlanStepTest, ANewMeldHoldingAWholeTableRunBecomesAnAddition)
{
    turn(Rules{}, deal("C7 C8 A1", "C4 C5 C6", ""));
    PlanStep made = step({"t C4", "t C5", "t C6", "h C7", "h C8"});
    made.normalise(context);
    EXPECT_EQ(made.destination(), PlanStep::Destination::MELD);
    EXPECT_EQ(made.meldId(), parseCard("C4"));
    EXPECT_EQ(order(made), "C7 C8");
    // C4 C5 C6 drop out of the step because they already lie there; C7 and C8 go in behind these
    // three cards, at index 3.
    EXPECT_EQ(made.index(), 3);
}

TEST_F(PlanStepTest, ARewriteOntoAMeldWithoutPlaceKeepsTheNewMeld)
{
    // The hand's D9 fits no place of the table set: the step stays a new meld.
    turn(Rules{}, deal("D9 A1", "A5 B5 C5", ""));
    PlanStep made = step({"t A5", "t B5", "t C5", "h D9"});
    made.normalise(context);
    EXPECT_EQ(made.destination(), PlanStep::Destination::NEW_MELD);
    EXPECT_EQ(made.size(), 4);
}

TEST_F(PlanStepTest, TableCardsNeverGoBackToTheirMeld)
{
    turn(Rules{}, deal("A1", "C4 C5 C6 C7 | D4 D5 D6", ""));
    PlanStep spare;
    spare.add(CardSource::tableSpare(parseCard("C7"), parseCard("C4")));
    EXPECT_FALSE(spare.toMeld({parseCard("C4"), 0, 1}));
    // A refused destination leaves the step usable. C7 does not fit D4 D5 D6, yet this is
    // accepted: only the card's own meld is barred.
    EXPECT_TRUE(spare.toMeld({parseCard("D4"), 3, 1}));

    const CardSource first = CardSource::tableSpare(parseCard("C7"), parseCard("C4"));
    EXPECT_FALSE(first.admits(CardSource::tableSpare(parseCard("C4"), parseCard("C4"))));
    const CardSource breaking = CardSource::tableBreak(parseCard("C5"), parseCard("C4"));
    EXPECT_FALSE(breaking.admits(CardSource::tableBreak(parseCard("C6"), parseCard("C4"))));
    // A joker is the exception among cards broken out of one meld.
    EXPECT_TRUE(breaking.admits(CardSource::tableBreak(parseCard("J0"), parseCard("C4"))));
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
