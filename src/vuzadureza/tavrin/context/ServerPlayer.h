#pragma once

#include <string>
#include <utility>

namespace vuzadureza::tavrin::context {

// The record by which the game server names the occupant of a seat: the number
// the server gave the player, the seat, the display name and, for a computer
// opponent, its roster id. The server overwrites the number and the seat when it
// seats the player.
class ServerPlayer
{
public:
    static constexpr int NO_BOT = -1;

    // Takes over the roster id of aOther when one is given.
    explicit ServerPlayer(std::string aName, int aId = 0, int aSeat = 0,
                          const ServerPlayer* aOther = nullptr);

    int id() const { return mId; }
    void setId(int aId) { mId = aId; }
    int seat() const { return mSeat; }
    void setSeat(int aSeat) { mSeat = aSeat; }
    const std::string& name() const { return mName; }
    void setName(std::string aName) { mName = std::move(aName); }
    // The roster id of a computer opponent; NO_BOT for a human.
    int botId() const { return mBotId; }
    void setBotId(int aBotId) { mBotId = aBotId; }

    bool isComputer() const { return mBotId >= 0; }

private:
    int mId;
    int mSeat;
    std::string mName;
    int mBotId = NO_BOT;
};

} // namespace vuzadureza::tavrin::context
