/*
 * Checks the base TurnControl that a plain Context provides: it refuses all the moves asked for
 * here, belongs to no seat and takes its joker rule from the game type. A live game has to supply
 * its own control before anything can be moved.
 */
#include "vuzadureza/tavrin/context/TurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context {

TEST(TurnControlTest, TheBaseRefereeLetsNothingMove)
{
    Context context;
    TurnControl& control = context.turnControl();
    const cards::CardId* card = cards::CardId::of(cards::FaceId::of(0, 5), 0);
    // A one-card array that converts to the card row which several of the questions expect.
    const cards::CardId* const row[] = {card};
    EXPECT_FALSE(control.acceptsInput());
    EXPECT_FALSE(control.mayDraw());
    EXPECT_FALSE(control.mayPickFromHand(card));
    EXPECT_FALSE(control.mayDropOnHand(0, row));
    EXPECT_FALSE(control.mayTrade(card));
    EXPECT_FALSE(control.mayPickFromTable(row));
    EXPECT_FALSE(control.mayMoveJokers(row));
    EXPECT_FALSE(control.mayDropOnTable(row));
    EXPECT_FALSE(control.maySwapJoker(cards::CardId::joker(0), card));
    EXPECT_FALSE(control.mayCombine(row, row, CombineCheck::ALL_RULES));
    EXPECT_FALSE(control.mayPickFromSpare());
    EXPECT_FALSE(control.mayDropOnSpare(row));
    EXPECT_FALSE(control.mayAct());
    EXPECT_FALSE(control.hasLaid());
    EXPECT_FALSE(control.wasLoose(card));
    EXPECT_EQ(control.endState(), TurnControl::DRAW);
    // With -1 the base control matches no real seat.
    EXPECT_EQ(control.seat(), -1);
}

TEST(TurnControlTest, JokersAreFreeUnlessTheGameTypeBindsThem)
{
    auto rules = std::make_shared<rummi::GameType>();
    Context context;
    context.setGameType(rules);
    EXPECT_TRUE(context.turnControl().isJokerFree(cards::CardId::joker(0)));
    // The context already holds this game type, and the change still takes effect: the control
    // asks the rules at each call.
    rules->setJokers({"yes", "repl"});
    EXPECT_FALSE(context.turnControl().isJokerFree(cards::CardId::joker(0)));
}

TEST(TurnControlTest, EndStatesKeepTheirNumbers)
{
    // The numbers are fixed one by one and skip 3, so renumbering the states in sequence fails
    // here.
    EXPECT_EQ(TurnControl::DRAW, 0);
    EXPECT_EQ(TurnControl::IMMEDIATE, 1);
    EXPECT_EQ(TurnControl::DRAW_LAST, 2);
    EXPECT_EQ(TurnControl::BLOCKED, 4);
    EXPECT_EQ(TurnControl::MUST_PLAY, 5);
}

} // namespace vuzadureza::tavrin::context
