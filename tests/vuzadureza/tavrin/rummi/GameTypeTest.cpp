#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {

using Words = std::vector<std::string>;

TEST(GameTypeTest, NewTypeHasTheDefaults)
{
    const GameType type;
    EXPECT_EQ(type.name(), "");
    EXPECT_FALSE(type.builtin());
    EXPECT_EQ(type.deal(), 14);
    EXPECT_EQ(type.more(), 1);
    EXPECT_FALSE(type.pafd());
    EXPECT_FALSE(type.spare());
    EXPECT_FALSE(type.must());
    EXPECT_EQ(type.fmin(), 30);
    EXPECT_TRUE(type.fman());
    EXPECT_EQ(type.jokers(), Words{"yes"});
    EXPECT_EQ(type.aces(), "low");
    EXPECT_FALSE(type.trade());
    EXPECT_EQ(type.pdraw(), 3);
    EXPECT_EQ(type.pskip(), 3);
    EXPECT_EQ(type.timeLimit(), 0);
    EXPECT_FALSE(type.timed());
}

struct JokersCase
{
    Words given;
    Words stored;
};

TEST(GameTypeTest, JokersSetterKeepsOnlyNestedRules)
{
    const JokersCase cases[] = {
        {{"repl", "fix"}, {}},
        {{"yes", "fix"}, {"yes"}},
        {{}, {}},
        {{"yes"}, {"yes"}},
        {{"yes", "repl"}, {"yes", "repl"}},
        {{"reuse", "fix", "repnw", "repl", "yes"}, {"yes", "repl", "repnw", "fix", "reuse"}},
        {{"yes", "yes", "repl", "fix", "fix"}, {"yes", "repl", "fix"}},
        {{"yes", "repl", "other"}, {"yes", "repl"}},
    };
    for (const JokersCase& c : cases)
    {
        GameType type;
        type.setJokers(c.given);
        EXPECT_EQ(type.jokers(), c.stored) << ::testing::PrintToString(c.given);
    }
}

TEST(GameTypeTest, JokerRulesAreAnsweredFromTheWords)
{
    GameType type;
    type.setJokers({"yes", "repl", "fix"});
    EXPECT_TRUE(type.hasJokers());
    EXPECT_TRUE(type.hasJokerRule(GameType::REPLACE));
    EXPECT_TRUE(type.hasJokerRule(GameType::JOKER_FIX));
    EXPECT_FALSE(type.hasJokerRule(GameType::JOKER_REPNW));
    EXPECT_FALSE(type.hasJokerRule(GameType::JOKER_REUSE));
    type.setJokers({});
    EXPECT_FALSE(type.hasJokers());
}

TEST(GameTypeTest, EachPenaltySetterClearsTheOther)
{
    GameType type;
    type.setPskip(2);
    EXPECT_EQ(type.pskip(), 2);
    EXPECT_EQ(type.pdraw(), 0);
    type.setPdraw(4);
    EXPECT_EQ(type.pdraw(), 4);
    EXPECT_EQ(type.pskip(), 0);
}

TEST(GameTypeTest, CopyKeepsRulesAndTimeLimitButIsNotBuiltIn)
{
    GameType type;
    type.setName("Kessa");
    type.setBuiltin(true);
    type.setDeal(13);
    type.setSpare(true);
    type.setAces(std::string(GameType::ACES_BOTH));
    type.setJokers({"yes", "repl"});
    type.setTimeLimit(45);

    const GameType copy(type);
    EXPECT_FALSE(copy.builtin());
    EXPECT_EQ(copy.name(), "Kessa");
    EXPECT_EQ(copy.deal(), 13);
    EXPECT_TRUE(copy.spare());
    EXPECT_TRUE(copy.acesBoth());
    EXPECT_EQ(copy.jokers(), (Words{"yes", "repl"}));
    EXPECT_EQ(copy.timeLimit(), 45);
    EXPECT_TRUE(copy.timed());

    GameType assigned;
    assigned.setBuiltin(true);
    assigned = type;
    EXPECT_FALSE(assigned.builtin());
    EXPECT_EQ(assigned.deal(), 13);
}

TEST(GameTypeTest, TimerIndexFindsTheFirstLimitAtLeastTheSeconds)
{
    const std::pair<int, int> cases[] = {
        {0, 0}, {-5, 0}, {1, 1}, {20, 1}, {25, 2}, {30, 2}, {45, 3}, {46, 4}, {90, 5}, {120, 6}, {500, 6},
    };
    for (auto [seconds, index] : cases)
    {
        EXPECT_EQ(GameType::timerIndex(seconds), index) << seconds;
    }
}

TEST(GameTypeTest, TimerSecondsClampsTheIndex)
{
    const std::pair<int, int> cases[] = {
        {-1, 0}, {0, 0}, {1, 20}, {2, 30}, {3, 45}, {4, 60}, {5, 90}, {6, 120}, {9, 120},
    };
    for (auto [index, seconds] : cases)
    {
        EXPECT_EQ(GameType::timerSeconds(index), seconds) << index;
    }
    EXPECT_EQ(GameType::timerCount(), 7);
}

TEST(GameTypeTest, DifficultyOfTheDefaultType)
{
    // 5 - 14/4 + 5 (no spare) + 5 (one draw) + 0 + 5 (aces low) + 10 (no trade) + ceil(30/6)
    EXPECT_DOUBLE_EQ(GameType().difficulty(), 31.5);
}

} // namespace vuzadureza::tavrin::rummi
