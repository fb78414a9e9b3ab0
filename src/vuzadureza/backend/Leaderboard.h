#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vuzadureza::backend
{

// A leaderboard the backend service sent: the game it ranks, when it was made,
// and its entries in the service's order.
class Leaderboard
{
  public:
    struct Entry
    {
        std::int64_t playerId = 0;
        std::string name;
        std::int64_t score = 0;
        std::string date;
    };

    // From a reply's `lb` object; without a time stamp the board is as old as
    // aReceivedMillis. Entries with a member of the wrong type are left out (logged).
    Leaderboard(const nlohmann::json& aBoard, std::int64_t aReceivedMillis);

    const std::string& game() const { return mGame; }
    std::int64_t timestamp() const { return mTimestamp; }
    std::size_t length() const { return mEntries.size(); }
    // Now minus the time stamp, in seconds.
    double ageSeconds() const;
    std::int64_t playerId(std::size_t aIndex) const { return mEntries.at(aIndex).playerId; }
    const std::string& playerName(std::size_t aIndex) const { return mEntries.at(aIndex).name; }
    std::int64_t score(std::size_t aIndex) const { return mEntries.at(aIndex).score; }
    const std::string& date(std::size_t aIndex) const { return mEntries.at(aIndex).date; }

    // Makes the board very old (time stamp 1).
    void invalidate() { mTimestamp = 1; }
    // Gives every entry of the player the new name.
    void rename(std::int64_t aPlayerId, const std::string& aName);
    // The board as the service sends it: `game`, `ts` and `e`.
    nlohmann::json save() const;

  private:
    std::string mGame;
    std::int64_t mTimestamp = 0;
    std::vector<Entry> mEntries;
};

} // namespace vuzadureza::backend
