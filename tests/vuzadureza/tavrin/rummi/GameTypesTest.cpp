/*
 * Checks the registry that holds the built-in game types and the user's own under their names.
 * Both kinds come in through restore(), which is told their origin; later changes go through add()
 * and remove(), which ask the storage to save when something really changed. save() returns the
 * user's types as an entity that restore() can read again. The fixture starts each test with the
 * built-in types loaded and a storage that merely counts the requests.
 */
#include "vuzadureza/tavrin/rummi/GameTypes.h"

#include "vuzadureza/tavrin/rummi/GameTypeStorage.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {

using util::Entity;
using Words = std::vector<std::string>;

namespace {

// Stores nothing; the count tells whether, and how often, the registry asked for a save.
class CountingStorage : public GameTypeStorage
{
public:
    void saveGameTypes() override { ++saves; }
    int saves = 0;
};

class GameTypesTest : public ::testing::Test
{
protected:
    // Loading the built-in types leaves the save count at 0, and the counts expected in the tests
    // rely on that.
    GameTypesTest() { registry.restore(GameTypes::builtinRules(), GameTypes::Origin::BUILTIN); }

    static GameType userType(const std::string& aName, int aDeal)
    {
        GameType type;
        type.setName(aName);
        type.setDeal(aDeal);
        return type;
    }

    // Must stand before the registry, which receives its address and is destroyed first.
    CountingStorage storage;
    GameTypes registry{&storage};
};

// The order matters: it is the order of the rules and of getNames(), and other tests use the
// positions as indexes.
const Words kBuiltinNames{"Quon Rummy", "Dutch Rummy", "Easy Rummy", "Tile Rummy", "Tiles 50",
                          "Kessa",      "Fast Kessa",  "Shanghai",   "Windmill",   "Speedy"};

} // namespace

// Looks at the parsed rules before any GameType reads them.
TEST(GameTypesRulesFileTest, ReadsAsTenNamedChildrenOfAnAnonymousRoot)
{
    const Entity rules = GameTypes::builtinRules();
    EXPECT_EQ(rules.name(), "");
    EXPECT_EQ(rules.type(), "");
    EXPECT_TRUE(rules.attributes().empty());
    Words names;
    for (const Entity& child : rules.children())
    {
        names.push_back(child.name());
        EXPECT_EQ(child.type(), "") << child.name();
        EXPECT_EQ(child.getText("jpts").empty(), false) << child.name();
    }
    EXPECT_EQ(names, kBuiltinNames);
    // Position 7 in the list of names checked just above.
    const Entity& shanghai = rules.children()[7];
    // The key must be present with an empty list. An absent key would give null here, though a
    // game type reads both as having no jokers.
    ASSERT_NE(shanghai.attribute("joker"), nullptr);
    EXPECT_TRUE(shanghai.getArray("joker").empty());
    // A key without a value parses as the boolean true, whereas a number such as the deal stays
    // text until the game type reads it.
    EXPECT_EQ(*shanghai.attribute("must"), util::EntityValue(true));
    EXPECT_EQ(*shanghai.attribute("deal"), util::EntityValue("10"));
}

TEST_F(GameTypesTest, BuiltinTypesReadBackWithTheirRules)
{
    struct Row
    {
        const char* name;
        int deal;
        int more;
        bool spare;
        bool must;
        bool pafd;
        int fmin;
        bool fman;
        Words jokers;
        const char* aces;
        bool trade;
        int pdraw;
        int pskip;
    };
    // Written out by hand rather than computed, so a change in the rules or in the reading of a
    // single key shows up under the name of its type.
    const Row rows[] = {
        {"Quon Rummy", 14, 1, false, false, false, 30, true, {"yes"}, "low", false, 3, 0},
        {"Dutch Rummy", 14, 1, false, false, false, 30, true, {"yes", "repl", "repnw"}, "low", false, 3, 0},
        {"Easy Rummy", 14, 1, false, false, false, 30, true, {"yes"}, "low", true, 3, 0},
        {"Tile Rummy", 14, 1, false, false, false, 30, true, {"yes", "repl", "repnw", "fix"}, "low", false, 3, 0},
        {"Tiles 50", 14, 1, false, false, false, 50, true, {"yes", "repl", "repnw", "fix", "reuse"}, "low", false, 3,
         0},
        {"Kessa", 13, 1, true, false, false, 3, true, {"yes", "repl"}, "both", false, 3, 0},
        {"Fast Kessa", 20, 1, true, false, false, 0, true, {"yes"}, "both", true, 3, 0},
        {"Shanghai", 10, 999, false, true, false, 0, true, {}, "low", false, 0, 3},
        {"Windmill", 1, 999, false, true, false, 0, true, {"yes"}, "both", true, 0, 3},
        {"Speedy", 12, 5, true, false, true, 0, true, {"yes"}, "low", true, 3, 0},
    };
    EXPECT_EQ(registry.getNames(), kBuiltinNames);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<GameType> type = registry.get(row.name);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->builtin());
        EXPECT_EQ(type->name(), row.name);
        EXPECT_EQ(type->deal(), row.deal);
        EXPECT_EQ(type->more(), row.more);
        EXPECT_EQ(type->spare(), row.spare);
        EXPECT_EQ(type->must(), row.must);
        EXPECT_EQ(type->pafd(), row.pafd);
        EXPECT_EQ(type->fmin(), row.fmin);
        EXPECT_EQ(type->fman(), row.fman);
        EXPECT_EQ(type->jokers().items(), row.jokers);
        EXPECT_EQ(type->hasJokers(), !row.jokers.empty());
        EXPECT_EQ(type->aces(), row.aces);
        EXPECT_EQ(type->trade(), row.trade);
        EXPECT_EQ(type->pdraw(), row.pdraw);
        EXPECT_EQ(type->pskip(), row.pskip);
        EXPECT_EQ(type->timeLimit(), 0);
        // Types with more=999 count as unlimited; Speedy with more=5 does not.
        EXPECT_EQ(type->unlimitedDraws(), row.more >= GameType::UNLIMITED_DRAWS);
    }
}

TEST_F(GameTypesTest, BuiltinDifficultyScoresAndStars)
{
    // Easy Rummy differs from Quon Rummy only by trading, which takes 10 points off: 31.5 becomes
    // 21.5.
    const double scores[] = {31.5, 51.5, 21.5, 61.5, 75.5, 27.75, 5, 56.5, 33.75, 8};
    const int stars[] = {2, 3, 2, 4, 4, 2, 1, 3, 2, 1};
    for (std::size_t i = 0; i < kBuiltinNames.size(); ++i)
    {
        const double score = registry.get(kBuiltinNames[i])->difficulty();
        EXPECT_DOUBLE_EQ(score, scores[i]) << kBuiltinNames[i];
        // Every started 20 points make a star: 61.5 / 20 is 3.075 and gives 4, while 5 / 20 is
        // 0.25 and gives 1.
        EXPECT_EQ(static_cast<int>(std::ceil(score / 20)), stars[i]) << kBuiltinNames[i];
    }
}

TEST_F(GameTypesTest, AddingUnderABuiltinNameChangesAndSavesNothing)
{
    // The name is taken by a built-in type, so add() refuses and its result is the only sign of
    // it: the old rules stay and no save is asked for.
    EXPECT_FALSE(registry.add(userType("Kessa", 3)));
    EXPECT_EQ(registry.get("Kessa")->deal(), 13);
    EXPECT_TRUE(registry.get("Kessa")->builtin());
    EXPECT_EQ(storage.saves, 0);
    EXPECT_EQ(registry.getNames(), kBuiltinNames);
}

TEST_F(GameTypesTest, AddAppendsOrReplacesInPlaceAndSaves)
{
    GameType builtinLooking = userType("Mine", 7);
    // The flag set by the caller must not survive add(), or the type would pass for a built-in one
    // and be left out of the saved types.
    builtinLooking.setBuiltin(true);
    EXPECT_TRUE(registry.add(builtinLooking));
    EXPECT_TRUE(registry.add(userType("Other", 8)));
    // The same name again replaces the rules where they stand, so "Mine" stays ahead of "Other".
    // It counts as the third save.
    EXPECT_TRUE(registry.add(userType("Mine", 9)));
    EXPECT_EQ(storage.saves, 3);

    Words names = kBuiltinNames;
    names.insert(names.end(), {"Mine", "Other"});
    EXPECT_EQ(registry.getNames(), names);
    EXPECT_EQ(registry.get("Mine")->deal(), 9);
    EXPECT_FALSE(registry.get("Mine")->builtin());
    // Names are compared with regard to case.
    EXPECT_EQ(registry.get("mine"), nullptr);
}

TEST_F(GameTypesTest, RemoveSavesOnlyWhenSomethingWentAway)
{
    registry.add(userType("Mine", 7));
    EXPECT_FALSE(registry.remove("Nothing"));
    // The one save comes from add() above; the failed removal must not raise the count.
    EXPECT_EQ(storage.saves, 1);
    EXPECT_TRUE(registry.remove("Mine"));
    EXPECT_EQ(storage.saves, 2);
    EXPECT_EQ(registry.get("Mine"), nullptr);
}

TEST_F(GameTypesTest, SaveHoldsTheUserTypesAndRestoresThem)
{
    registry.add(userType("Mine", 7));
    registry.add(userType("Other", 8));
    const Entity saved = registry.save();
    EXPECT_EQ(saved.name(), "");
    EXPECT_EQ(saved.type(), "");
    ASSERT_EQ(saved.children().size(), 2u);
    EXPECT_EQ(saved.children()[0].name(), "Mine");

    // Made without a storage, which restoring and saving to an entity do not need. The built-in
    // types go in first, so the user's types follow them in the list as they do in the original
    // registry.
    GameTypes fresh;
    fresh.restore(GameTypes::builtinRules(), GameTypes::Origin::BUILTIN);
    // Passes through text, as a stored file would, so the comparison below also covers writing and
    // parsing.
    fresh.restore(Entity(saved.serialize()), GameTypes::Origin::USER);
    EXPECT_EQ(fresh.getNames(), registry.getNames());
    EXPECT_EQ(fresh.get("Other")->deal(), 8);
    EXPECT_FALSE(fresh.get("Other")->builtin());
    EXPECT_EQ(fresh.save(), saved);
}

// Restoring treats a built-in name differently from add(): the stored type is accepted and
// overwrites the rules inside the existing object. Pointers handed out earlier therefore see the
// new rules, deal 9 instead of 13, and the position in the list stays.
TEST_F(GameTypesTest, UserTypeStoredUnderABuiltinNameTakesOverThatEntry)
{
    const std::shared_ptr<GameType> kessa = registry.get("Kessa");
    registry.restore(Entity("{Kessa:game{deal=9;aces=both;}}"), GameTypes::Origin::USER);
    EXPECT_EQ(registry.get("Kessa"), kessa);
    EXPECT_EQ(kessa->deal(), 9);
    EXPECT_FALSE(kessa->builtin());
    EXPECT_EQ(registry.getNames(), kBuiltinNames);
    // With its built-in flag off, the entry now counts as the user's and is part of what gets
    // saved.
    ASSERT_EQ(registry.save().children().size(), 1u);
    // Restoring asks for no save, since the data has just come from the store.
    EXPECT_EQ(storage.saves, 0);
}

TEST_F(GameTypesTest, DamagedUserEntriesAreSkippedOrRepaired)
{
    util::LogCapture log;
    // The first two entries have no name and are not added. The entry "Broken" has a name, so it
    // is kept and each bad value is replaced: deal=x becomes 14, more=-1 becomes 1 and the empty
    // aces becomes low. The stray signs at the end must not undo what was read before them.
    registry.restore(Entity("{game{deal=9;}; :{deal=5;}; Broken:{deal=x;aces=;more=-1}; ) = ;}"),
                     GameTypes::Origin::USER);
    EXPECT_EQ(log.lines().size(), 3u);
    Words names = kBuiltinNames;
    names.push_back("Broken");
    EXPECT_EQ(registry.getNames(), names);
    EXPECT_EQ(registry.get("Broken")->deal(), 14);
    EXPECT_EQ(registry.get("Broken")->more(), 1);
    EXPECT_EQ(registry.get("Broken")->aces(), "low");
}

} // namespace vuzadureza::tavrin::rummi
