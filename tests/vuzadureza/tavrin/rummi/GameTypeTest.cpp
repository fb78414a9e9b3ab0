/*
 * Checks the rules of one game type: defaults, setters, copying, reading from and writing to an
 * entity, the difficulty score and the texts shown to the player. Text is parsed into an Entity,
 * deserialize() turns that into rules, and serialize() goes the other way. Values set in code and
 * values read from an entity follow different rules for defaults and joker words, so the tests
 * cover both ways in. Summaries are compared through FakeLanguageTexts, and damaged input is
 * judged by the values kept and the lines logged.
 */
#include "vuzadureza/tavrin/rummi/GameType.h"

#include "vuzadureza/tavrin/rummi/FakeLanguageTexts.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {

using util::Entity;
using util::LogCapture;
using Words = std::vector<std::string>;

namespace {

// The penalty pskip=0 has to be spelled out, because an absent key reads as 3. The key jpts is
// accepted in the input but is not written back by serialize().
GameType quonRummy()
{
    GameType type;
    type.deserialize(Entity("\"Quon Rummy\":{deal=14;more=1;fmin=30;fman;joker=(yes);jpts=30;aces=low;pdraw=3;pskip=0;}"));
    return type;
}

} // namespace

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
    EXPECT_EQ(type.jokers().items(), Words{"yes"});
    EXPECT_EQ(type.aces(), "low");
    EXPECT_FALSE(type.trade());
    EXPECT_EQ(type.pdraw(), 3);
    // A new type starts with both penalties at 3, although either setter would clear the other
    // one.
    EXPECT_EQ(type.pskip(), 3);
    EXPECT_EQ(type.timeLimit(), 0);
    EXPECT_FALSE(type.timed());
}

struct JokersCase
{
    Words given;
    Words stored;
};

// Setting joker words puts them in a fixed order, drops repeats and unknown words, and stops where
// a needed word is absent. Without "yes" nothing is kept, so {repl, fix} becomes empty. "fix"
// needs "repl", so {yes, fix} shrinks to {yes}, while {yes, yes, repl, fix, fix} becomes {yes,
// repl, fix}.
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
        type.setJokers(GameType::Words(c.given));
        EXPECT_EQ(type.jokers().items(), c.stored) << ::testing::PrintToString(c.given);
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
    // An empty list switches jokers off altogether, which differs from the default list that holds
    // "yes".
    type.setJokers({});
    EXPECT_FALSE(type.hasJokers());
}

TEST(GameTypeTest, EachPenaltySetterClearsTheOther)
{
    GameType type;
    // The type starts with both penalties at 3, so the 0 in the other field can only come from
    // this setter.
    type.setPskip(2);
    EXPECT_EQ(type.pskip(), 2);
    EXPECT_EQ(type.pdraw(), 0);
    type.setPdraw(4);
    EXPECT_EQ(type.pdraw(), 4);
    EXPECT_EQ(type.pskip(), 0);
}

// The built-in flag belongs to the one object and not to its rules. A copy is thus an ordinary
// type that can be changed and stored as the user's own.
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
    EXPECT_EQ(copy.jokers().items(), (Words{"yes", "repl"}));
    EXPECT_EQ(copy.timeLimit(), 45);
    EXPECT_TRUE(copy.timed());

    GameType assigned;
    // The target and the source are both built in here, and the assignment must still leave the
    // flag off.
    assigned.setBuiltin(true);
    assigned = type;
    EXPECT_FALSE(assigned.builtin());
    EXPECT_EQ(assigned.deal(), 13);
}

// Limits between two steps round up: 45 seconds is a step and gives index 3, 46 goes on to index
// 4, which stands for 60. Zero and negative values mean no timer, and values beyond the largest
// step, such as 500, stay at the last index 6.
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

// Indexes outside the range take the nearest end: -1 gives 0 seconds and 9 gives 120. Together
// with timerIndex() this rounds a free value to a step: 25 seconds has index 2, which reads as 30.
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

TEST(GameTypeTest, UserCopySerializesWithTheRuleKeysInOrder)
{
    GameType copy(quonRummy());
    copy.setName("My Game");
    const Entity entity = copy.serialize();

    EXPECT_EQ(entity.name(), "My Game");
    EXPECT_EQ(entity.type(), GameType::TYPE_WORD);
    // Flags that are off, here spare, must, pafd and trade, are left out of the text.
    EXPECT_EQ(entity.serialize(),
              "\"My Game\":game{deal=14;more=1;fmin=30;fman;joker=(yes);aces=low;pdraw=3;pskip=0;}");
    std::vector<std::string> keys;
    for (const Entity::Attribute& attribute : entity.attributes())
    {
        keys.push_back(attribute.first);
    }
    // The entity in memory still holds all twelve keys, including the flags that are off, so a
    // reader of the attributes sees more than a reader of the text.
    EXPECT_EQ(keys, (Words{"deal", "spare", "must", "more", "pafd", "fmin", "fman", "joker", "aces", "trade",
                           "pdraw", "pskip"}));
}

// A missing key does not always mean the value of a new type. Jokers, fmin and fman read as none,
// 0 and off, where a new type has "yes", 30 and on. The other values checked here match a new
// type.
TEST(GameTypeTest, AbsentKeysReadAsTheirDefaults)
{
    GameType type;
    type.deserialize(Entity("bare:{deal=9;}"));
    EXPECT_EQ(type.name(), "bare");
    EXPECT_EQ(type.deal(), 9);
    EXPECT_FALSE(type.hasJokers());
    EXPECT_TRUE(type.jokers().empty());
    EXPECT_EQ(type.fmin(), 0);
    EXPECT_FALSE(type.hasFmin());
    EXPECT_EQ(type.pdraw(), 3);
    EXPECT_EQ(type.pskip(), 3);
    EXPECT_EQ(type.more(), 1);
    EXPECT_EQ(type.aces(), "low");
    EXPECT_FALSE(type.fman());
}

// Neither value is part of the entity, so reading replaces the rules and leaves both as they were
// set before.
TEST(GameTypeTest, ReadingKeepsBuiltInFlagAndTimeLimit)
{
    GameType type;
    type.setBuiltin(true);
    type.setTimeLimit(30);
    type.deserialize(Entity("x:{deal=5;}"));
    EXPECT_TRUE(type.builtin());
    EXPECT_EQ(type.timeLimit(), 30);
}

// Reading does not apply the nesting and sorting of the setter. From (repl,yes,repl,fix) the
// second "repl" goes and the order stays, whereas setJokers() would give yes, repl, fix.
TEST(GameTypeTest, ReadingTakesJokerWordsAsTheyStandWithoutRepeats)
{
    GameType type;
    type.deserialize(Entity("x:{joker=(repl,yes,repl,fix);}"));
    EXPECT_EQ(type.jokers().items(), (Words{"repl", "yes", "fix"}));
}

// A type saved in memory and read back without passing through text keeps a
// penalty of 0, so its summary still names only the one penalty it has.
TEST(GameTypeTest, InMemoryRoundTripKeepsZeroPenalty)
{
    const FakeLanguageTexts texts;
    // Covers both kinds of penalty: the first pass has pdraw=3 and pskip=0, the second has
    // pskip=2, which sets pdraw to 0.
    for (bool skip : {false, true})
    {
        GameType original(quonRummy());
        if (skip)
        {
            original.setPskip(2);
        }
        GameType back;
        back.deserialize(original.serialize());
        EXPECT_EQ(back.pdraw(), original.pdraw());
        EXPECT_EQ(back.pskip(), original.pskip());
        EXPECT_EQ(back.describe(texts), original.describe(texts));

        // The same type goes through text as well, where a zero must still be written out: a
        // dropped pskip would come back as 3 and add a second penalty to the summary.
        GameType throughText;
        throughText.deserialize(Entity(original.serialize().serialize()));
        EXPECT_EQ(throughText.describe(texts), original.describe(texts));
    }
    GameType back;
    back.deserialize(quonRummy().serialize());
    EXPECT_EQ(back.pskip(), 0);
    // In the test texts "miss" occurs only in the clauses about missed turns, so its absence shows
    // that no such penalty was named.
    EXPECT_EQ(back.describe(texts).find("miss"), std::string::npos);
}

TEST(GameTypeTest, DescribeJoinsTheClausesInOrder)
{
    struct Case
    {
        const char* entity;
        const char* summary;
    };
    // The cases show which rules stay silent. With fmin=0 there is no opening clause, so fman adds
    // nothing; with fmin=3 and no fman the part about the free table is absent. The value more=999
    // reads as drawing without a limit. Two penalties above 0 are both named, as in the case with
    // pdraw=2 and pskip=1, where the count 1 takes the singular text. The key jpts leaves no
    // trace.
    const Case cases[] = {
        {"{deal=14;more=1;fmin=30;fman;joker=(yes);aces=low;pdraw=3;pskip=0;}",
         "14 cards per hand, draw up to 1 per turn (the last draw ends the turn), jokers, opening of 30 points "
         "then the table is free, penalty: draw 3"},
        {"{deal=14;more=1;fmin=50;fman;joker=(yes,repl,repnw,fix,reuse);aces=low;pdraw=3;pskip=0;}",
         "14 cards per hand, draw up to 1 per turn (the last draw ends the turn), jokers that stay until replaced "
         "by a card from the hand, melds with table jokers stay whole, freed jokers only with hand cards, "
         "opening of 50 points then the table is free, penalty: draw 3"},
        {"{deal=10;more=999;must;fmin=0;fman;joker=();aces=low;pdraw=0;pskip=3;}",
         "10 cards per hand, draw as many as you like, play if you can, no jokers, penalty: miss 3 turns"},
        {"{deal=12;spare;more=5;pafd;fmin=0;fman;joker=(yes);aces=low;trade;pdraw=3;pskip=0;}",
         "12 cards per hand, two spare slots, draw up to 5 per turn, jokers, duplicates may be traded, "
         "penalty: draw 3"},
        {"{deal=13;spare;more=1;fmin=3;joker=(yes,repl);aces=both;pdraw=2;pskip=1;}",
         "13 cards per hand, two spare slots, draw up to 1 per turn (the last draw ends the turn), jokers that "
         "stay until replaced, runs may go on from king to ace, opening of 3 points, penalty: draw 2, "
         "penalty: miss 1 turn"},
        {"{deal=1;more=999;must;fmin=0;fman;joker=(yes);jpts=30;aces=both;trade;pdraw=0;pskip=3;}",
         "1 card per hand, draw as many as you like, play if you can, jokers, runs may go on from king to ace, "
         "duplicates may be traded, penalty: miss 3 turns"},
    };
    const FakeLanguageTexts texts;
    for (const Case& c : cases)
    {
        GameType type;
        type.deserialize(Entity(c.entity));
        EXPECT_EQ(type.describe(texts), c.summary) << c.entity;
    }
}

// Indexes outside the range read as "No timer" at both ends. This differs from timerSeconds(),
// where an index that is too large gives the longest limit.
TEST(GameTypeTest, TimerTextOfEachIndex)
{
    const std::pair<int, const char*> cases[] = {
        {0, "No timer"},  {1, "20 seconds"},  {2, "30 seconds"}, {3, "45 seconds"}, {4, "1 minute"},
        {5, "1½ minutes"}, {6, "2 minutes"}, {7, "No timer"},   {-1, "No timer"},
    };
    const FakeLanguageTexts texts;
    for (auto [index, text] : cases)
    {
        EXPECT_EQ(GameType::timerText(index, texts), text) << index;
    }
}

// Damaged saved entries keep sound values and log one line each; nothing throws.
TEST(GameTypeTest, DamagedEntryLogsOnceAndKeepsDefaults)
{
    struct Case
    {
        const char* entity;
        const char* badKeys;
    };
    // Each entry breaks a key in its own way: a number out of range, a word where a number
    // belongs, an unknown word, a bare flag where a value is needed, or a joker value that is no
    // plain list of words.
    const Case cases[] = {
        {"x:{deal=0;}", "deal"},
        {"x:{deal=abc;}", "deal"},
        {"x:{deal=500;}", "deal"},
        {"x:{deal=-3;more=0;}", "deal, more"},
        {"x:{aces=high;}", "aces"},
        {"x:{aces;}", "aces"},
        {"x:{fmin=-5;}", "fmin"},
        {"x:{pdraw=-1;pskip=-2;}", "pdraw, pskip"},
        {"x:{joker=yes;}", "joker"},
        {"x:{joker=((yes),{a=b},repl);}", "joker"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case starts the count at zero. Two bad keys in one entry must
        // share a single line, as in "bad deal, more;".
        LogCapture log;
        GameType type;
        type.deserialize(Entity(c.entity));
        ASSERT_EQ(log.lines().size(), 1u) << c.entity;
        // The closing semicolon makes the match cover the whole list, so a further key reported by
        // mistake would fail the test.
        EXPECT_NE(log.lines()[0].find(std::string("bad ") + c.badKeys + ";"), std::string::npos) << log.lines()[0];
        EXPECT_EQ(type.deal(), 14) << c.entity;
        EXPECT_EQ(type.more(), 1) << c.entity;
        EXPECT_EQ(type.aces(), "low") << c.entity;
        // A bad fmin falls back to 0, the value of an absent key, and not to the 30 of a new type.
        EXPECT_EQ(type.fmin(), 0) << c.entity;
        EXPECT_EQ(type.pdraw(), 3) << c.entity;
        EXPECT_EQ(type.pskip(), 3) << c.entity;
    }
    LogCapture log;
    GameType type;
    // The damage costs just the part that cannot be read: the nested list is dropped, and the
    // plain word beside it is kept.
    type.deserialize(Entity("x:{joker=((yes),repl);}"));
    EXPECT_EQ(type.jokers().items(), Words{"repl"});
}

TEST(GameTypeTest, SoundEntryLogsNothing)
{
    LogCapture log;
    GameType type;
    type.deserialize(quonRummy().serialize());
    // Missing keys are no damage, so even an empty entry must stay silent.
    type.deserialize(Entity("x:{}"));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace vuzadureza::tavrin::rummi
