/*
 * Checks that a SessionPlayer owns a bot only when its kind is COMPUTER, and that its avatar is
 * derived from the roster id.
 */
#include "vuzadureza/tavrin/context/SessionPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::context {

namespace {

std::shared_ptr<ServerPlayer> playerWithBot(int aBotId)
{
    auto info = std::make_shared<ServerPlayer>("Someone", 1, 1);
    info->setBotId(aBotId);
    return info;
}

} // namespace

TEST(SessionPlayerTest, OnlyAComputerHasABot)
{
    const auto info = playerWithBot(4);
    SessionPlayer computer(info, SessionPlayer::Kind::COMPUTER, info->botId());
    ASSERT_NE(computer.bot(), nullptr);
    EXPECT_EQ(computer.bot()->botId(), 4);
    EXPECT_EQ(computer.bot()->level(), 5);
    EXPECT_TRUE(computer.isComputer());
    EXPECT_EQ(&computer.info(), info.get());
    EXPECT_EQ(computer.name(), "Someone");

    for (SessionPlayer::Kind kind : {SessionPlayer::Kind::HUMAN, SessionPlayer::Kind::REMOTE})
    {
        // The bot id is passed here too, so the missing bot is due to the kind and not to a
        // missing id.
        const SessionPlayer other(info, kind, info->botId());
        EXPECT_EQ(other.bot(), nullptr);
        EXPECT_FALSE(other.isComputer());
        EXPECT_TRUE(other.avatar().empty());
    }
}

TEST(SessionPlayerTest, AvatarComesFromTheRosterEntry)
{
    EXPECT_EQ(SessionPlayer(playerWithBot(7), SessionPlayer::Kind::COMPUTER, 7).avatar(), "bot7");
    EXPECT_TRUE(SessionPlayer(playerWithBot(-1), SessionPlayer::Kind::COMPUTER).avatar().empty());
    // Ids outside the roster, -1 below and 16 above it, give an empty avatar, even for a computer.
    EXPECT_TRUE(SessionPlayer(playerWithBot(16), SessionPlayer::Kind::COMPUTER).avatar().empty());
}

} // namespace vuzadureza::tavrin::context
