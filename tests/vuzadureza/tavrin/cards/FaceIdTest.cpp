/*
 * Checks the pool of faces, 4 suits of 13 values and one joker: a lookup gives the same pointer
 * each time, and anything outside the model throws std::out_of_range.
 */
#include "vuzadureza/tavrin/cards/FaceId.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vuzadureza::tavrin::cards {

TEST(FaceIdTest, LookupsGiveTheOnePooledFace)
{
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int value = 1; value <= 13; ++value)
        {
            const FaceId* face = FaceId::of(suit, value);
            EXPECT_EQ(face, FaceId::of(suit, value));
            EXPECT_EQ(face->suit(), suit);
            EXPECT_EQ(face->value(), value);
            EXPECT_FALSE(face->isJoker());
        }
    }
    EXPECT_EQ(FaceId::joker(), FaceId::joker());
    EXPECT_TRUE(FaceId::joker()->isJoker());
    // The joker has a suit constant of its own and value 0, which no natural face uses.
    EXPECT_EQ(FaceId::joker()->suit(), FaceId::JOKER);
    EXPECT_EQ(FaceId::joker()->value(), 0);
}

TEST(FaceIdTest, TextForms)
{
    EXPECT_EQ(FaceId::of(FaceId::SUIT_A, 1)->toString(), "A1");
    EXPECT_EQ(FaceId::of(FaceId::SUIT_B, 10)->toString(), "B10");
    EXPECT_EQ(FaceId::of(FaceId::SUIT_D, 13)->toString(), "D13");
    EXPECT_EQ(FaceId::joker()->toString(), "J");
}

TEST(FaceIdTest, SuitAndValueListsAreTheCallersToChange)
{
    std::vector<int> suits = FaceId::suits();
    EXPECT_EQ(suits, (std::vector<int>{0, 1, 2, 3}));
    // Changes the caller's list; the next call still gives four suits.
    suits.push_back(9);
    EXPECT_EQ(FaceId::suits().size(), 4u);
    const std::vector<int> values = FaceId::values();
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 13);
}

TEST(FaceIdTest, NoFaceOutsideTheModel)
{
    // Just past each end: suits run from 0 to 3 and values from 1 to 13, so a value of 0 does not
    // give the joker.
    EXPECT_THROW(FaceId::of(4, 1), std::out_of_range);
    EXPECT_THROW(FaceId::of(-1, 1), std::out_of_range);
    EXPECT_THROW(FaceId::of(0, 0), std::out_of_range);
    EXPECT_THROW(FaceId::of(0, 14), std::out_of_range);
}

} // namespace vuzadureza::tavrin::cards
