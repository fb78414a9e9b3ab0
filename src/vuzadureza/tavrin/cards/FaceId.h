#pragma once

#include <string>
#include <vector>

namespace vuzadureza::tavrin::cards {

// What a card shows: a suit and a value, or the joker. Faces are pooled: each of
// the 52 natural faces and the joker face exists as exactly one object for the
// whole run, so faces are handed out and compared as `const FaceId*`.
class FaceId
{
public:
    static constexpr int SUIT_A = 0;
    static constexpr int SUIT_B = 1;
    static constexpr int SUIT_C = 2;
    static constexpr int SUIT_D = 3;
    static constexpr int JOKER = 4;

    static constexpr int SUIT_COUNT = 4;
    static constexpr int MIN_VALUE = 1;
    static constexpr int MAX_VALUE = 13;

    // The pooled natural face; throws std::out_of_range outside suits 0..3 and values 1..13.
    static const FaceId* of(int aSuit, int aValue);
    static const FaceId* joker();

    // New lists the caller may change: [0, 1, 2, 3] and [1, ..., 13].
    static std::vector<int> suits();
    static std::vector<int> values();

    int suit() const { return mSuit; }
    int value() const { return mValue; }
    bool isJoker() const { return mSuit == JOKER; }

    // "A1", "B10", "D13"; the joker face is "J".
    std::string toString() const;

    FaceId(const FaceId&) = delete;
    FaceId& operator=(const FaceId&) = delete;

private:
    struct Pool;
    constexpr FaceId(int aSuit, int aValue) : mSuit(aSuit), mValue(aValue) {}

    int mSuit;
    int mValue;
};

} // namespace vuzadureza::tavrin::cards
