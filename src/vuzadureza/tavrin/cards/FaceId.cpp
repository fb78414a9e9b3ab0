/*
 * Hands out the 53 shared faces by address and turns a face into text. The natural faces and the
 * joker sit in separate function-local statics, each built on the first call that reaches it, so
 * two pointers are equal exactly when the faces are.
 */
#include "vuzadureza/tavrin/cards/FaceId.h"

#include <stdexcept>

namespace vuzadureza::tavrin::cards {

// All 53 faces, made together at the first lookup and never freed.
struct FaceId::Pool
{
    // The lookup in of depends on this order: one row per suit, values ascending from 1.
    FaceId natural[SUIT_COUNT * MAX_VALUE] = {
#define RUMMI_FACE_ROW(s)                                                                                           \
    FaceId(s, 1), FaceId(s, 2), FaceId(s, 3), FaceId(s, 4), FaceId(s, 5), FaceId(s, 6), FaceId(s, 7), FaceId(s, 8),  \
        FaceId(s, 9), FaceId(s, 10), FaceId(s, 11), FaceId(s, 12), FaceId(s, 13)
        RUMMI_FACE_ROW(0), RUMMI_FACE_ROW(1), RUMMI_FACE_ROW(2), RUMMI_FACE_ROW(3)
#undef RUMMI_FACE_ROW
    };
};

const FaceId* FaceId::of(int aSuit, int aValue)
{
    if (aSuit < 0 || aSuit >= SUIT_COUNT || aValue < MIN_VALUE || aValue > MAX_VALUE)
    {
        throw std::out_of_range("no face of suit " + std::to_string(aSuit) + " and value " + std::to_string(aValue));
    }
    static const Pool sPool;
    // B10 is suit 1, value 10, so index 1 * 13 + 10 - 1 = 22; D13 gives 51, the last slot.
    return &sPool.natural[aSuit * MAX_VALUE + aValue - 1];
}

const FaceId* FaceId::joker()
{
    // The joker face needs no pool: it is made on its own.
    static const FaceId sJoker(JOKER, 0);
    return &sJoker;
}

std::vector<int> FaceId::suits()
{
    return {SUIT_A, SUIT_B, SUIT_C, SUIT_D};
}

std::vector<int> FaceId::values()
{
    std::vector<int> result;
    result.reserve(MAX_VALUE);
    for (int v = MIN_VALUE; v <= MAX_VALUE; ++v)
    {
        result.push_back(v);
    }
    return result;
}

std::string FaceId::toString() const
{
    if (isJoker())
    {
        return "J";
    }
    return std::string(1, static_cast<char>('A' + mSuit)) + std::to_string(mValue);
}

} // namespace vuzadureza::tavrin::cards
