/*
 * Serves a table's name, opponents and time limit as given at construction and keeps one
 * replaceable saved position, all in the object's own members. The saved position starts out
 * empty, and setCurrent replaces it whole or, given nullopt, clears it.
 */
#pragma once

#include "vuzadureza/tavrin/context/SavedTable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::context::testing {

// A table held in memory only: what the live context reads and writes of a table.
class MemoryTable final : public SavedTable
{
public:
    explicit MemoryTable(std::string aGameName, std::vector<int> aOpponents = {}, int aTimeLimit = 0)
        : mGameName(std::move(aGameName)), mOpponents(std::move(aOpponents)), mTimeLimit(aTimeLimit)
    {
    }

    const std::string& gameName() const override { return mGameName; }
    std::vector<int> opponents() const override { return mOpponents; }
    int timeLimit() const override { return mTimeLimit; }
    // Hands out the member itself, so a reference kept by a caller shows the result of a later
    // setCurrent.
    const std::optional<util::Entity>& current() const override { return mCurrent; }
    void setCurrent(std::optional<util::Entity> aSaved) override { mCurrent = std::move(aSaved); }

private:
    std::string mGameName;
    std::vector<int> mOpponents;
    int mTimeLimit;
    std::optional<util::Entity> mCurrent;
};

} // namespace vuzadureza::tavrin::context::testing
