/*
 * Compares the sixteen roster entries with a fixed table and tests the lookups between ids, names
 * and Opponent pointers. Ids are positions from 0 to 15, and opponent(id) hands out a reference to
 * the roster's own entry. The pointer lookups and the available list depend on that address
 * staying the same, so the tests compare addresses as well as values.
 */
#include "vuzadureza/tavrin/rummi/Roster.h"

#include "vuzadureza/tavrin/thinker/Strategy.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace vuzadureza::tavrin::rummi {

namespace {

// Expected values of one entry. The names cross over: skillLevel is compared with level().level(),
// while stars is compared with skill().
struct EntryCase
{
    int strategy;
    double skillLevel;
    double idiotLevel;
    int stars;
};

// Id = index.
constexpr EntryCase ENTRIES[Roster::SIZE] = {
    {2, 0, 1, 1}, {2, 0, 1, 1}, {0, 0, 0, 2}, {0, 0, 0, 2}, {0, 1, 0, 3}, {0, 1, 0, 3},
    {5, 1, 0, 3}, {5, 1, 0, 3}, {4, 1, 0, 4}, {4, 1, 0, 4}, {3, 1, 0, 4}, {3, 1, 0, 4},
    {4, 2, 0, 5}, {4, 2, 0, 5}, {1, 2, 0, 5}, {1, 2, 0, 5},
};

} // namespace

class RosterTest : public ::testing::Test
{
protected:
    Roster mRoster;
};

TEST_F(RosterTest, EntriesCarryTheirStrategySkillAndStars)
{
    // Sets drop duplicates, so a final size of 16 proves that no two entries share a name or an
    // avatar.
    std::set<std::string> names;
    std::set<std::string> avatars;
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        SCOPED_TRACE(id);
        const Opponent& entry = mRoster.opponent(id);
        const EntryCase& expected = ENTRIES[id];
        EXPECT_EQ(entry.strategyIndex(), expected.strategy);
        // One strategy object per entry, made with the roster.
        EXPECT_EQ(entry.strategy().index(), expected.strategy);
        // A second lookup must give the same strategy object, not an equal new one.
        EXPECT_EQ(&mRoster.opponent(id).strategy(), &entry.strategy());
        EXPECT_EQ(entry.level().level(), expected.skillLevel);
        EXPECT_EQ(entry.level().idiotLevel(), expected.idiotLevel);
        EXPECT_EQ(entry.skill(), expected.stars);
        EXPECT_FALSE(entry.name().empty());
        EXPECT_FALSE(entry.avatar().empty());
        names.emplace(entry.name());
        avatars.emplace(entry.avatar());
    }
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(avatars.size(), 16u);
}

TEST_F(RosterTest, IdOfAndIdByNameFindEveryEntry)
{
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        SCOPED_TRACE(id);
        const Opponent& entry = mRoster.opponent(id);
        EXPECT_EQ(mRoster.idOf(&entry), id);
        EXPECT_EQ(mRoster.idByName(entry.name()), id);
    }
}

TEST_F(RosterTest, LookupsOfStrangersAnswerMinusOne)
{
    // The copy has the same contents as entry 3 but another address, and idOf goes by address. The
    // same id in another roster is a stranger for the same reason.
    const Opponent copy = mRoster.opponent(3);
    const Roster other;
    EXPECT_EQ(mRoster.idOf(&copy), -1);
    EXPECT_EQ(mRoster.idOf(&other.opponent(3)), -1);
    EXPECT_EQ(mRoster.idOf(nullptr), -1);

    const std::string name(mRoster.opponent(5).name());
    // Names match only in full: a trailing space or a missing first letter gives -1.
    for (const std::string& stranger : {std::string(), std::string("Nobody"), name + " ", name.substr(1)})
    {
        SCOPED_TRACE(stranger);
        EXPECT_EQ(mRoster.idByName(stranger), -1);
    }
}

TEST_F(RosterTest, DefaultOpponentIsOnTheRoster)
{
    const int id = mRoster.idByName(Roster::DEFAULT_NAME);
    ASSERT_GE(id, 0);
    EXPECT_EQ(mRoster.opponent(id).name(), Roster::DEFAULT_NAME);
}

TEST_F(RosterTest, AvailableListsAllSixteenAsANewListEachTime)
{
    std::vector<const Opponent*> first = mRoster.available();
    ASSERT_EQ(first.size(), 16u);
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        EXPECT_EQ(first[static_cast<std::size_t>(id)], &mRoster.opponent(id));
    }
    // Emptying the first list must not shorten the second, which again points at the roster's own
    // entries.
    first.clear();
    const std::vector<const Opponent*> second = mRoster.available();
    EXPECT_EQ(second.size(), 16u);
    EXPECT_EQ(second.front(), &mRoster.opponent(0));
}

TEST_F(RosterTest, IdsOutsideTheRosterAreRefused)
{
    // -1 and 16 lie directly outside the valid range, whose two ends, 0 and 15, are accepted
    // below.
    for (int id : {-1, 16, 1000})
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Roster::isRosterId(id));
        EXPECT_THROW(mRoster.opponent(id), std::out_of_range);
    }
    EXPECT_TRUE(Roster::isRosterId(0));
    EXPECT_TRUE(Roster::isRosterId(15));
}

} // namespace vuzadureza::tavrin::rummi
