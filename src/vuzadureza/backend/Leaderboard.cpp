/*
 * Turns a leaderboard's JSON into a board and back: save writes the members the constructor reads.
 * Bad parts are dropped one by one, so one bad entry doesn't cost the rest. Age is derived from
 * the stored time stamp at each call, so invalidate takes effect at once.
 */
#include "vuzadureza/backend/Leaderboard.h"

#include "vuzadureza/backend/JsonFields.h"
#include "vuzadureza/tavrin/util/Clock.h"

namespace vuzadureza::backend
{

namespace
{
constexpr std::string_view WHERE = "leaderboard";
}

Leaderboard::Leaderboard(const nlohmann::json& aBoard, std::int64_t aReceivedMillis)
    : mTimestamp(aReceivedMillis)
{
    readText(aBoard, "game", WHERE, mGame);
    readInteger(aBoard, "ts", WHERE, mTimestamp);
    const auto found = aBoard.find("e");
    if (found == aBoard.end())
    {
        // A missing list is accepted silently as an empty board; one that is not an array is
        // logged.
        return;
    }
    if (!found->is_array())
    {
        logBadMember("e", WHERE);
        return;
    }
    for (const auto& item : *found)
    {
        Entry entry;
        if (!item.is_object())
        {
            logBadMember("e", WHERE);
            continue;
        }
        // An entry counts only whole: each member present and of its type.
        if (!readInteger(item, "plid", WHERE, entry.playerId) || !readText(item, "name", WHERE, entry.name) ||
            !readInteger(item, "score", WHERE, entry.score) || !readText(item, "date", WHERE, entry.date))
        {
            continue;
        }
        mEntries.push_back(std::move(entry));
    }
}

double Leaderboard::ageSeconds() const
{
    // A stamp 2500 ms back gives 2.5; one ahead of the wall clock gives a negative age.
    return static_cast<double>(tavrin::util::Clock::current().wallMillis() - mTimestamp) / 1000.0;
}

void Leaderboard::rename(std::int64_t aPlayerId, const std::string& aName)
{
    for (auto& entry : mEntries)
    {
        if (entry.playerId == aPlayerId)
        {
            entry.name = aName;
        }
    }
}

nlohmann::json Leaderboard::save() const
{
    // Made an array explicitly, so an empty board saves `[]` and not null.
    auto entries = nlohmann::json::array();
    for (const auto& entry : mEntries)
    {
        entries.push_back(
            {{"plid", entry.playerId}, {"name", entry.name}, {"score", entry.score}, {"date", entry.date}});
    }
    return {{"game", mGame}, {"ts", mTimestamp}, {"e", std::move(entries)}};
}

} // namespace vuzadureza::backend
