#pragma once

#include "vuzadureza/tavrin/context/TurnEngine.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::position {
class Position;
}
namespace vuzadureza::tavrin::server {
class HeadlessGame;
class LocalGameServer;
} // namespace vuzadureza::tavrin::server

namespace vuzadureza::tavrin::selfplay {

// Stands between the rules and the game server of a self-play run: after every
// finished turn it checks that no card was gained or lost and that every table
// meld is valid, checks later, at the same point of the scene's queue, that the
// live position followed the mover's, writes the turn's log line when asked, and
// hands the call on.
class SelfPlayAudit final : public context::TurnEngine
{
public:
    SelfPlayAudit(server::HeadlessGame& aGame, context::TurnEngine& aNext, std::ostream* aLog);

    // A new game at the current server; turns are counted from 1.
    void startGame(int aGame);

    void endTurn(const position::Position& aPosition) override;
    void endGame(const position::Position& aPosition, const HandPoints& aHandPoints) override;
    void refillSpares(context::Context& aContext) override;

    // Also writes, at every aEvery-th finished turn from the middle of a game (two
    // table melds or more, three cards or more in the next hand), the position as
    // the next seat sees it, as a line of the thinker bench's position file.
    void setPositions(std::ostream* aOut, int aEvery);

    // The thinker bench's line of a position for aSeat: its hand and opening, the
    // table, and the hand sizes of the seats after it.
    static std::string benchLine(const position::Position& aPosition, int aSeat);

    int violations() const { return mViolations; }
    std::int64_t turns() const { return mTurns; }

    // The log line of a position: hands, spare slots and table melds as card
    // codes, and the number of cards in the stock.
    static std::string describe(const position::Position& aPosition);
    // The faults of a position: cards missing or doubled, table melds that are
    // not valid. Empty when there is none.
    static std::string check(const position::Position& aPosition);

private:
    void finishedTurn(const position::Position& aPosition, int aSeat);
    void violation(const std::string& aWhat);

    server::HeadlessGame& mGame;
    context::TurnEngine& mNext;
    std::ostream* mLog;
    std::ostream* mPositions = nullptr;
    int mEvery = 1;
    std::int64_t mMidGameTurns = 0;
    int mGameNumber = 0;
    int mTurn = 0;
    std::int64_t mTurns = 0;
    int mViolations = 0;
};

} // namespace vuzadureza::tavrin::selfplay
