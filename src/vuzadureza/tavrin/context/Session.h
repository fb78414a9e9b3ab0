#pragma once

#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/SessionPlayer.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {

// One session at a table as the game context sees it: the session number, the
// local human's seat, the occupants of the four seats and the hint penalty of
// the game in progress. Sessions are shared, not copied: every private copy of
// the game context refers to the live context's session.
//
// Seats are 0 to 3; lists of seats go round in increasing seat number, seat 3
// being followed by seat 0.
class Session
{
public:
    static constexpr int SEATS = 4;

    // Seat number to the server's record of the player sitting there.
    using SeatMap = util::OrderedMap<int, std::shared_ptr<ServerPlayer>>;

    Session(int aId, int aHumanSeat);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    int id() const { return mId; }
    int humanSeat() const { return mHumanSeat; }
    void setHumanSeat(int aHumanSeat) { mHumanSeat = aHumanSeat; }
    // Occupied seats, as counted by the last setPlayers.
    int playerCount() const { return mPlayerCount; }
    void setPlayerCount(int aPlayerCount) { mPlayerCount = aPlayerCount; }
    // Penalty points the human collected by hints in the game in progress.
    int hintPenalty() const { return mHintPenalty; }
    void setHintPenalty(int aHintPenalty) { mHintPenalty = aHintPenalty; }

    // Fills the seats from the server's seat map. A seat whose occupant keeps its
    // player number keeps its SessionPlayer, and so its bot's thinking level.
    // When anything changed, the live context hears of it (PlayersListener).
    void setPlayers(const SeatMap& aPlayers);

    // The occupant of a seat; nullptr for an empty seat or a number outside 0..3.
    SessionPlayer* player(int aSeat);
    const SessionPlayer* player(int aSeat) const;

    // The occupied seats, beginning at aFrom (first when occupied) and going round.
    std::vector<int> seatsFrom(int aFrom) const;
    // The occupied seats from the human's seat round: the order of every list of
    // all seats (scoring, the results).
    std::vector<int> seats() const { return seatsFrom(mHumanSeat); }

    // A new game begins (not a resumed one): no hint penalty yet.
    void startGame() { mHintPenalty = 0; }

    // A JSON text of the session's values and seats, for error reports.
    std::string toString() const;

    // The stand-by session while no table is set up: session 0, human seat 0 and
    // four computer seats without roster ids. Made on first use, kept for the run.
    static Session& defaultSession();

private:
    static int seatIndex(int aSeat) { return ((aSeat % SEATS) + SEATS) % SEATS; }

    int mId;
    int mHumanSeat;
    int mPlayerCount = 0;
    int mHintPenalty = 0;
    std::array<std::unique_ptr<SessionPlayer>, SEATS> mSlots;
};

} // namespace vuzadureza::tavrin::context
