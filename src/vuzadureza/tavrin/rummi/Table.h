#pragma once

#include "vuzadureza/tavrin/context/SavedTable.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::rummi {

// One table of the player's list: its game type, its opponents, its turn time and
// the saved game in progress. For now it only holds what the live context reads
// and writes; statistics and the stored form come with the table list.
class Table final : public context::SavedTable
{
public:
    explicit Table(std::string aGameName, std::vector<int> aOpponents = {}, int aTimeLimit = 0)
        : mGameName(std::move(aGameName)), mOpponents(std::move(aOpponents)), mTimeLimit(aTimeLimit)
    {
    }

    const std::string& gameName() const override { return mGameName; }
    std::vector<int> opponents() const override { return mOpponents; }
    int timeLimit() const override { return mTimeLimit; }

    const std::optional<util::Entity>& current() const override { return mCurrent; }
    // Stamps the time of play.
    void setCurrent(std::optional<util::Entity> aSaved) override
    {
        mCurrent = std::move(aSaved);
        mLastPlayed = util::Clock::current().wallMillis();
    }
    std::int64_t lastPlayed() const { return mLastPlayed; }

private:
    std::string mGameName;
    std::vector<int> mOpponents;
    int mTimeLimit;
    std::optional<util::Entity> mCurrent;
    std::int64_t mLastPlayed = 0;
};

} // namespace vuzadureza::tavrin::rummi
