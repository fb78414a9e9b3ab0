#pragma once

#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::server {

// The result of one game: every occupied seat's hand total, the winners (the
// seats with the lowest total) and each seat's game score. The context that sees
// the end of the game records the totals, computes the scores and hands the
// result to the game server, which passes it to the client; the client runs the
// end-of-game flow from the scene's queue, once the last turn's animations played.
class GameOver
{
public:
    using Points = util::OrderedMap<int, std::int32_t>;
    using Seats = util::OrderedSet<int>;

    // Records a seat's hand total, in the order of the seats.
    void setHandPoints(int aSeat, std::int32_t aPoints);
    // Fills the winners and the scores from the recorded totals. Each seat loses
    // its own total; a winner also gains the other seats' totals (other winners
    // included) shared by the number of winners, cut toward zero.
    void computeScores();

    const Points& handPoints() const { return mHandPoints; }
    const Points& scores() const { return mScores; }
    const Seats& winners() const { return mWinners; }
    bool isWinner(int aSeat) const { return mWinners.contains(aSeat); }
    // The score of a seat; 0 for a seat without a recorded total.
    std::int32_t score(int aSeat) const;

    // A winner drawn uniformly from the current random source: the first seat of
    // the next game. A result without any recorded total has no winner; the next
    // game then starts at seat 0, where the deal starts too.
    int randomWinner() const;

private:
    Points mHandPoints;
    Points mScores;
    Seats mWinners;
};

} // namespace vuzadureza::tavrin::server
