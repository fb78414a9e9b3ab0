#include "vuzadureza/tavrin/meld/JokerMeldType.h"

#include "MeldFixture.h"

namespace vuzadureza::tavrin::meld::testing {

class JokerMeldTypeTest : public MeldFixture
{
};

TEST_F(JokerMeldTypeTest, PositionsDependOnWhatIsAdded)
{
    struct Case
    {
        const char* jokers;
        const char* added;
        const char* positions;
    } cases[] = {
        {"J0 J1", "A5 B5", "0 2"},       // a set of two
        {"J0 J1", "A5 B5 C5", ""},       // a set of three: too many
        {"J0", "A5 A6", "1 0"},          // a run: after the joker or before it
        {"J0", "A12 A13", "1"},          // a run ending at the king goes after the joker
        {"J0", "A1 A2", "0"},            // a run starting at the ace goes before the joker
        {"J0", "A5", "0 1"},             // an undecided card: anywhere
        {"J0", "J1", "0 1"},             // jokers: anywhere
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.jokers) + " + " + c.added);
        context.pending.reset();
        auto jokers = held(c.jokers);
        ASSERT_EQ(jokers->type().kind(), MeldKind::JOKERS);
        auto added = held(c.added);
        EXPECT_EQ(notation(jokers->positionsForMeld(*added)), c.positions);
        if (std::string(c.positions).empty())
        {
            EXPECT_EQ(context.pending, MoveMessageId::NO_FIT);
        }
    }
}

TEST_F(JokerMeldTypeTest, AddingARunKeepsItsOrder)
{
    auto jokers = held("J0");
    auto run = held("A12 A13");
    ASSERT_TRUE(jokers->addMeld(*run));
    EXPECT_EQ(notation(*jokers), "J0 A12 A13");
    EXPECT_EQ(jokers->type().kind(), MeldKind::RUN);
    EXPECT_EQ(jokers->points(), 12 + 13 + 11);
}

TEST_F(JokerMeldTypeTest, EveryJokerCanLeave)
{
    auto jokers = held("J0 J1");
    EXPECT_EQ(jokers->freeJokerCount(), 2);
    EXPECT_EQ(jokers->points(), 0);
    EXPECT_TRUE(jokers->canRemoveAt(1));
}

} // namespace vuzadureza::tavrin::meld::testing
