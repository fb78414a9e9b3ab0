/*
 * Runs seeded random positions through two kinds of duplication: writing to text and reading back,
 * and copying the whole context. A seed fixes both the rules, through seed % 4, and the deal, so
 * the seed in a failure's trace is enough to repeat it. Position::sameAs leaves out opened flags,
 * skips and the final-round seat, so the tests compare those beside it.
 */
#include "vuzadureza/tavrin/position/Position.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/position/RandomPosition.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vuzadureza::tavrin::position::testing {

namespace {

// The game types the positions are dealt under: with and without jokers, jokers
// bound to the table, aces low and both.
std::shared_ptr<rummi::GameType> gameType(int aVariant)
{
    auto type = std::make_shared<rummi::GameType>();
    // Seeds 1 to 4 meet all four variants: 1 has no jokers, 2 replaceable jokers, 3 aces both
    // ways, 4 the defaults.
    switch (aVariant % 4)
    {
    case 1:
        type->setJokers({});
        break;
    case 2:
        type->setJokers({std::string(rummi::GameType::JOKER_YES), std::string(rummi::GameType::REPLACE)});
        break;
    case 3:
        type->setAces(std::string(rummi::GameType::ACES_BOTH));
        break;
    default:
        break;
    }
    return type;
}

// Adds up the places a card can lie in. One lost card and one doubled card would cancel out here,
// so the total alone does not prove a correct deal.
int cardCount(const Position& aPosition)
{
    std::size_t count = aPosition.stock().size() + aPosition.tabletop().allCards().size();
    for (int seat = 0; seat < Position::SEATS; ++seat)
    {
        count += aPosition.hand(seat).size();
    }
    for (int slot = 0; slot < Position::SPARES; ++slot)
    {
        count += aPosition.spare(slot).isEmpty() ? 0 : 1;
    }
    return static_cast<int>(count);
}

// A context of the seed's game type holding the seed's random position.
void dealSeeded(context::Context& aContext, int aSeed, RandomPositionShape aShape = {})
{
    util::Random random(static_cast<std::uint64_t>(aSeed));
    // The rules go in before the deal, which reads from them whether jokers take part and lays its
    // melds under them.
    aContext.setGameType(gameType(aSeed));
    RandomPosition::deal(aContext, random, aShape);
}

} // namespace

TEST(PositionPropertyTest, SavedPositionsReadBackTheSame)
{
    for (int seed = 1; seed <= 200; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        context::Context context;
        // Asks for 0 to 14 melds, so seeds such as 15 and 30 test an empty table.
        dealSeeded(context, seed, {.melds = seed % 15});
        const Position& original = context.position();
        ASSERT_EQ(cardCount(original), context.gameType().hasJokers() ? 106 : 104);

        const std::string text = original.serialize().serialize();
        context::Context other;
        other.setGameType(context.sharedGameType());
        const auto read = Position::deserialize(other, util::Entity(text));

        EXPECT_TRUE(read->sameAs(original));
        EXPECT_TRUE(original.sameAs(*read));
        EXPECT_EQ(read->finalRoundSeat(), original.finalRoundSeat());
        for (int seat = 0; seat < Position::SEATS; ++seat)
        {
            EXPECT_EQ(read->hand(seat).isOpened(), original.hand(seat).isOpened());
            EXPECT_EQ(read->hand(seat).skips(), original.hand(seat).skips());
        }
        EXPECT_EQ(read->tabletop().size(), original.tabletop().size());
        for (std::size_t i = 0; i < read->tabletop().size(); ++i)
        {
            // Ids are not part of the saved text; reading numbers the melds from 1 in table order.
            EXPECT_EQ(read->tabletop().meldAt(i).id(), static_cast<int>(i) + 1);
            EXPECT_EQ(read->tabletop().meldAt(i).type().kind(), original.tabletop().meldAt(i).type().kind());
        }
        EXPECT_EQ(read->serialize().serialize(), text);
    }
}

TEST(PositionPropertyTest, ACopyChangesIndependentlyOfItsOriginal)
{
    for (int seed = 1; seed <= 100; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        context::Context context;
        dealSeeded(context, seed);
        const Position& original = context.position();
        const std::string before = original.serialize().serialize();

        context::Context copyContext(context);
        Position& copy = copyContext.position();
        ASSERT_TRUE(copy.sameAs(original));
        EXPECT_EQ(copy.finalRoundSeat(), original.finalRoundSeat());

        // Change every part of the copy, bypassing the referee where it would refuse.
        if (!copy.stock().isEmpty())
        {
            copy.stock().cards().pop_back();
        }
        // Flips the slot whichever way it was dealt, so the copy is sure to differ even when the
        // stock was empty.
        copy.spare(0).setCard(copy.spare(0).isEmpty() ? cards::CardId::joker(0) : nullptr);
        // Both hands must hold a card. Under the default shape they do: twelve melds of at most
        // five cards use 60 of 104, three hands at most 42 more, which leaves at least 2 for the
        // last.
        copy.hand(seed % 4).swapCards(*copy.hand(seed % 4).cards().begin(), copy.hand((seed + 1) % 4),
                                      *copy.hand((seed + 1) % 4).cards().begin());
        copy.hand(0).markOpened();
        copy.hand(1).addSkips(1);
        copy.setFinalRoundSeat(-1);
        if (!copy.tabletop().empty())
        {
            TableMeld& meld = copy.tabletop().meldAt(0);
            meld.setMovedWhole(false);
            copy.tabletop().remove(meld.id());
        }
        copy.tabletop().refreshTypes();

        EXPECT_FALSE(copy.sameAs(original));
        EXPECT_EQ(original.serialize().serialize(), before);
        for (std::size_t i = 0; i < original.tabletop().size(); ++i)
        {
            // Copying must bind the new melds to the new context and leave the original's melds
            // bound to their own.
            EXPECT_EQ(&original.tabletop().meldAt(i).context(), &context);
        }
    }
}

} // namespace vuzadureza::tavrin::position::testing
