#include "vuzadureza/tavrin/thinker/Constraint.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/thinker/CardSource.h"
#include "vuzadureza/tavrin/thinker/PlanStep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class ConstraintTest : public ThinkerFixture
{
protected:
    ConstraintTest() { turn(Rules{}, deal("A1 A2 A3 D9", "", "D1+ D2+")); }

    // "h B5" a hand card, "l" loose, "s" a spare slot, "t" a table spare, "b" a
    // card that breaks its meld; each table card counts as its own meld.
    static CardSource source(const std::string& aText)
    {
        const cards::CardId* card = parseCard(aText.substr(2));
        switch (aText[0])
        {
        case 'h':
            return CardSource::hand(card, 0);
        case 'l':
            return CardSource::loose(card, 1);
        case 's':
            return CardSource::spare(card, 0);
        case 't':
            return CardSource::tableSpare(card, card);
        default:
            return CardSource::tableBreak(card, card);
        }
    }

    static PlanStep step(const std::string& aSources)
    {
        PlanStep made;
        std::istringstream words(aSources);
        std::string kind;
        std::string card;
        while (words >> kind >> card)
        {
            made.add(source(kind + " " + card));
        }
        return made;
    }
};

TEST_F(ConstraintTest, NewMeldsAndExtensionsAdmitOnlyTheirSources)
{
    struct Case
    {
        const Constraint& rule;
        const char* step;
        const char* newcomer;
        bool accepted;
    };
    const Constraint& run = Constraint::newRun();
    const Constraint& set = Constraint::newSet();
    const Constraint& extension = Constraint::runExtension();
    const Case cases[] = {
        // New runs: one loose or hand card among the first three; a fourth and
        // later only loose or hand cards, and only after a loose or hand first card.
        {run, "h B3 h B4 h B5", "h B6", true},
        {run, "l B3 h B4 h B5", "l B6", true},
        {run, "s B3 h B4 h B5", "h B6", false},
        {run, "s B3 t B4", "h B5", true},
        {run, "s B3 t B4", "s B5", false},
        {run, "s B3 b B4", "b B5", false},
        {run, "h B3 s B4", "t B5", true},
        {run, "h B3 s B4 t B5", "s B6", false},
        {run, "h B3 h B4 h B5", "b B6", false},
        // New sets: no fourth card next to a joker; a fourth only when all so far
        // are loose or from the hand.
        {set, "h A5 h B5 h C5", "h J0", false},
        {set, "h A5 h J0 h C5", "h D5", false},
        {set, "h A5 h J0", "h D5", true},
        {set, "h A5 s B5 h C5", "h D5", false},
        {set, "h A5 h B5 l C5", "h D5", true},
        {set, "t A5 s B5", "b C5", false},
        {set, "t A5 h B5", "b C5", true},
        // Run extensions: a loose or hand card always, another only as the first.
        {extension, "", "s B6", true},
        {extension, "", "b B6", true},
        {extension, "s B6", "t B7", false},
        {extension, "b B6", "h B7", true},
        {extension, "h B6", "b B7", false},
        {extension, "h B6", "l B7", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "[" << c.step << "] + " << c.newcomer);
        EXPECT_EQ(c.rule.mayAccept(context, step(c.step), source(c.newcomer)), c.accepted);
    }
}

TEST_F(ConstraintTest, AJokerNeverReplacesAJoker)
{
    const Constraint& swap = Constraint::jokerSwap();
    EXPECT_FALSE(swap.mayUse(context, source("h J0")));
    EXPECT_FALSE(swap.mayUse(context, source("t J1")));
    EXPECT_TRUE(swap.mayUse(context, source("h B5")));
    EXPECT_TRUE(swap.mayUse(context, source("t B6")));
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
