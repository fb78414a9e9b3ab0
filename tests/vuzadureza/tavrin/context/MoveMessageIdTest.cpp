/*
 * Checks that the ids from 0 to MOVE_MESSAGE_COUNT - 1 have names that are neither empty nor
 * shared: the set drops duplicates, so two ids with one name would leave fewer than 25 entries.
 */
#include "vuzadureza/tavrin/context/MoveMessageId.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vuzadureza::tavrin::context {

TEST(MoveMessageIdTest, TwentyFiveKindsEachWithItsOwnName)
{
    std::set<std::string> names;
    for (int i = 0; i < MOVE_MESSAGE_COUNT; ++i)
    {
        const std::string_view name = moveMessageName(static_cast<MoveMessageId>(i));
        EXPECT_FALSE(name.empty()) << i;
        names.emplace(name);
    }
    EXPECT_EQ(MOVE_MESSAGE_COUNT, 25);
    EXPECT_EQ(names.size(), 25U);
    EXPECT_EQ(moveMessageName(MoveMessageId::SPARE_NEEDS_LAYING), "SPARE_NEEDS_LAYING");
    EXPECT_EQ(moveMessageName(MoveMessageId::NO_TABLE_IN_OPENING_TURN), "NO_TABLE_IN_OPENING_TURN");
}

} // namespace vuzadureza::tavrin::context
