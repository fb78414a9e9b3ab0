#include "vuzadureza/tavrin/context/IdleTurnControl.h"

#include "vuzadureza/tavrin/context/TurnFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

using IdleTurnControlTest = TurnFixture;

// A context copy builds its referee before its position; the position's melds then ask that
// referee about their jokers. The idle referee must answer from the original's table.
TEST_F(IdleTurnControlTest, ACopyKeepsTheTableJokersBoundWhileItsPositionIsBuilt)
{
    Rules rules;
    rules.jokers = {"yes", "repl"};
    play(rules, deal("A1 A5 A9", "C5 J0 C7"));
    context.setTurnControl(std::make_unique<IdleTurnControl>(context));

    for (bool askedFirst : {false, true})
    {
        SCOPED_TRACE(askedFirst ? "original asked first" : "original not asked yet");
        if (askedFirst)
        {
            EXPECT_FALSE(context.turnControl().isJokerFree(parseCard("J0")));
        }
        const Context copy(static_cast<const Context&>(context));
        EXPECT_TRUE(copy.position().sameAs(context.position()));
        EXPECT_FALSE(copy.turnControl().isJokerFree(parseCard("J0")));
        EXPECT_TRUE(copy.turnControl().isJokerFree(parseCard("J1")));
    }
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
