/*
 * Checks that a ServerPlayer counts as a computer once it carries a roster id, where -1 means none
 * and 0 is already a valid id.
 */
#include "vuzadureza/tavrin/context/ServerPlayer.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context {

TEST(ServerPlayerTest, NewPlayerIsHumanUntilItCarriesARosterId)
{
    ServerPlayer player("Human", 3, 2);
    EXPECT_EQ(player.name(), "Human");
    EXPECT_EQ(player.id(), 3);
    EXPECT_EQ(player.seat(), 2);
    EXPECT_EQ(player.botId(), -1);
    EXPECT_FALSE(player.isComputer());
    player.setBotId(0);
    EXPECT_TRUE(player.isComputer());
}

TEST(ServerPlayerTest, TakesOverTheRosterIdOfAnother)
{
    ServerPlayer other("Other", 7, 1);
    other.setBotId(11);
    // The fourth argument hands over the roster id alone; name and id stay the copy's own.
    const ServerPlayer copy("Copy", 0, 0, &other);
    EXPECT_EQ(copy.botId(), 11);
    EXPECT_EQ(copy.id(), 0);
    EXPECT_EQ(copy.name(), "Copy");
}

} // namespace vuzadureza::tavrin::context
