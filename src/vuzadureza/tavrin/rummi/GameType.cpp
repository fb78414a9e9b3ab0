#include "vuzadureza/tavrin/rummi/GameType.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vuzadureza::tavrin::rummi {

namespace {

constexpr std::array<int, 7> kTimerSeconds{0, 20, 30, 45, 60, 90, 120};

bool holds(const std::vector<std::string>& aWords, std::string_view aWord)
{
    return std::find(aWords.begin(), aWords.end(), aWord) != aWords.end();
}

} // namespace

GameType::GameType() = default;

GameType::GameType(const GameType& aOther)
{
    *this = aOther;
}

GameType& GameType::operator=(const GameType& aOther)
{
    mName = aOther.mName;
    mBuiltin = false;
    mDeal = aOther.mDeal;
    mMore = aOther.mMore;
    mPafd = aOther.mPafd;
    mSpare = aOther.mSpare;
    mMust = aOther.mMust;
    mFmin = aOther.mFmin;
    mFman = aOther.mFman;
    mJokers = aOther.mJokers;
    mAces = aOther.mAces;
    mTrade = aOther.mTrade;
    mPdraw = aOther.mPdraw;
    mPskip = aOther.mPskip;
    mTimeLimit = aOther.mTimeLimit;
    return *this;
}

void GameType::setJokers(const std::vector<std::string>& aJokers)
{
    mJokers.clear();
    if (!holds(aJokers, JOKER_YES))
    {
        return;
    }
    mJokers.emplace_back(JOKER_YES);
    if (!holds(aJokers, REPLACE))
    {
        return;
    }
    mJokers.emplace_back(REPLACE);
    for (std::string_view word : {JOKER_REPNW, JOKER_FIX, JOKER_REUSE})
    {
        if (holds(aJokers, word))
        {
            mJokers.emplace_back(word);
        }
    }
}

bool GameType::hasJokerRule(std::string_view aWord) const
{
    return holds(mJokers, aWord);
}

void GameType::setPdraw(int aPdraw)
{
    mPdraw = aPdraw;
    mPskip = 0;
}

void GameType::setPskip(int aPskip)
{
    mPskip = aPskip;
    mPdraw = 0;
}

double GameType::difficulty() const
{
    double score = 5.0 - mDeal / 4.0;
    if (!mSpare)
    {
        score += 5;
    }
    score += mMore < UNLIMITED_DRAWS ? 6 - mMore : 4;
    if (mMust)
    {
        score += 20;
    }
    if (hasJokers())
    {
        for (std::string_view word : {REPLACE, JOKER_REPNW, JOKER_FIX, JOKER_REUSE})
        {
            if (hasJokerRule(word))
            {
                score += 10;
            }
        }
    }
    else
    {
        score += 10;
    }
    if (mAces == LOW)
    {
        score += 5;
    }
    if (!mTrade)
    {
        score += 10;
    }
    score += std::ceil(mFmin / 6.0);
    return score;
}

int GameType::timerCount()
{
    return static_cast<int>(kTimerSeconds.size());
}

int GameType::timerSeconds(int aIndex)
{
    return kTimerSeconds[static_cast<std::size_t>(std::clamp(aIndex, 0, timerCount() - 1))];
}

int GameType::timerIndex(int aSeconds)
{
    for (int i = 0; i < timerCount(); ++i)
    {
        if (kTimerSeconds[static_cast<std::size_t>(i)] >= aSeconds)
        {
            return i;
        }
    }
    return timerCount() - 1;
}

} // namespace vuzadureza::tavrin::rummi
