/*
 * Wraps a turn engine so that finished turns are audited before the wrapped engine hears of them.
 * The end-of-turn and end-of-game hooks both lead to one routine, which counts the turn, checks
 * the cards, writes the optional outputs and queues a later comparison with the live position.
 * Only the hooks decide whether a call counts as a turn, by asking the local server for its state
 * and the seat to move. Faults are gathered as text and counted, so the run carries on after one.
 */
#include "SelfPlayAudit.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/HeadlessGame.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>
#include <vector>

namespace vuzadureza::tavrin::selfplay {

namespace {

std::string codes(const std::vector<const cards::CardId*>& aCards)
{
    return cards::CardId::serializeAll(cards::CardSpan(aCards.data(), aCards.size()));
}

server::LocalGameServer* localServer(server::HeadlessGame& aGame)
{
    // Null when the current server is of another kind; the callers then skip the audit but still
    // pass the call on.
    return dynamic_cast<server::LocalGameServer*>(&aGame.servers().server());
}

} // namespace

SelfPlayAudit::SelfPlayAudit(server::HeadlessGame& aGame, context::TurnEngine& aNext, std::ostream* aLog)
    : mGame(aGame), mNext(aNext), mLog(aLog)
{
}

void SelfPlayAudit::startGame(int aGame)
{
    // Only the per-game turn number restarts. The totals of turns, violations and mid-game
    // positions run on across games, so the sampling of positions does not begin anew with each
    // game.
    mGameNumber = aGame;
    mTurn = 0;
}

std::string SelfPlayAudit::describe(const position::Position& aPosition)
{
    std::string line = "hands=";
    for (int seat = 0; seat < 4; ++seat)
    {
        line += (seat > 0 ? "," : "") + codes(aPosition.hand(seat).cards().items());
    }
    line += " spares=";
    for (int slot = 0; slot < 2; ++slot)
    {
        const cards::CardId* card = aPosition.spare(slot).card();
        // An empty slot still keeps its place: with only the second slot filled, the text is a
        // comma followed by that card.
        line += (slot > 0 ? "," : "") + (card != nullptr ? card->serialize() : std::string());
    }
    line += " table=";
    bool first = true;
    for (const position::TableMeld* meld : aPosition.tabletop().melds())
    {
        line += (first ? "" : " ") + codes(meld->cards());
        first = false;
    }
    line += " stock=" + std::to_string(aPosition.stock().size());
    return line;
}

void SelfPlayAudit::setPositions(std::ostream* aOut, int aEvery)
{
    mPositions = aOut;
    // At least 1, because finishedTurn takes a remainder by this value.
    mEvery = std::max(1, aEvery);
}

std::string SelfPlayAudit::benchLine(const position::Position& aPosition, int aSeat)
{
    const position::Hand& hand = aPosition.hand(aSeat);
    // The fields are split by bars: type name, 1 or 0 for opened, hand, melds separated by spaces,
    // then three hand sizes.
    std::string line = aPosition.context().gameType().name() + (hand.isOpened() ? "|1|" : "|0|") +
                       codes(hand.cards().items()) + '|';
    bool first = true;
    for (const position::TableMeld* meld : aPosition.tabletop().melds())
    {
        line += (first ? "" : " ") + codes(meld->cards());
        first = false;
    }
    line += '|';
    for (int i = 1; i < 4; ++i)
    {
        // Seats wrap around in turn order: for seat 2 the sizes are those of seats 3, 0 and 1.
        line += (i > 1 ? "," : "") + std::to_string(aPosition.hand((aSeat + i) % 4).size());
    }
    return line;
}

std::string SelfPlayAudit::check(const position::Position& aPosition)
{
    // Gathers every card of the position by pointer, starting with the stock; spares, hands and
    // table melds are appended below.
    std::vector<const cards::CardId*> all(aPosition.stock().cards().begin(), aPosition.stock().cards().end());
    for (int slot = 0; slot < 2; ++slot)
    {
        if (const cards::CardId* card = aPosition.spare(slot).card())
        {
            all.push_back(card);
        }
    }
    for (int seat = 0; seat < 4; ++seat)
    {
        for (const cards::CardId* card : aPosition.hand(seat).cards())
        {
            all.push_back(card);
        }
    }
    std::string faults;
    // A context of its own that takes over just the game type, so the melds are judged by the same
    // rules apart from the position's context.
    context::Context probe;
    probe.setGameType(aPosition.context().sharedGameType());
    for (const position::TableMeld* meld : aPosition.tabletop().melds())
    {
        const std::vector<const cards::CardId*> row = meld->cards();
        all.insert(all.end(), row.begin(), row.end());
        bool valid = meld->isValid();
        try
        {
            // Judged afresh from its cards alone, as a saved table is read.
            meld::Meld fresh(probe, meld::Splitting::SPLITS, meld::CardRow(row.begin(), row.end()));
            valid = valid && fresh.type().kind() != meld::MeldKind::EMPTY;
        }
        catch (const std::invalid_argument&)
        {
            // A row the constructor rejects counts as an invalid meld; exceptions of other types
            // pass through to the caller.
            valid = false;
        }
        if (!valid)
        {
            faults += " invalid meld " + codes(row) + ";";
        }
    }
    const std::size_t expected = aPosition.context().gameType().hasJokers() ? 106 : 104;
    const std::set<const cards::CardId*> distinct(all.begin(), all.end());
    // Both tests are needed. With 106 expected, a lost card leaves 105, but one lost and another
    // doubled still gives 106 entries, and only the 105 distinct pointers show it.
    if (all.size() != expected || distinct.size() != all.size())
    {
        faults += " " + std::to_string(all.size()) + " cards (" + std::to_string(distinct.size()) +
                  " distinct), expected " + std::to_string(expected) + ";";
    }
    return faults;
}

void SelfPlayAudit::endTurn(const position::Position& aPosition)
{
    server::LocalGameServer* server = localServer(mGame);
    if (server != nullptr && server->state() == server::LocalGameServer::PLAYING)
    {
        // The seat is read before the call is handed on, while the server still names the one
        // whose turn is ending.
        finishedTurn(aPosition, server->turnSeat());
    }
    mNext.endTurn(aPosition);
}

void SelfPlayAudit::endGame(const position::Position& aPosition, const HandPoints& aHandPoints)
{
    server::LocalGameServer* server = localServer(mGame);
    bool handEmpty = false;
    for (int seat = 0; seat < 4; ++seat)
    {
        // An unoccupied seat does not count, since its empty hand would look like a win.
        handEmpty =
            handEmpty || (server != nullptr && server->isOccupied(seat) && aPosition.hand(seat).isEmpty());
    }
    // A game ends twice when both the mover's copy and the live context see it;
    // only the first, while the server still plays, is a turn.
    if (server != nullptr && server->state() == server::LocalGameServer::PLAYING && handEmpty)
    {
        finishedTurn(aPosition, server->turnSeat());
    }
    mNext.endGame(aPosition, aHandPoints);
}

void SelfPlayAudit::refillSpares(context::Context& aContext)
{
    mNext.refillSpares(aContext);
}

void SelfPlayAudit::finishedTurn(const position::Position& aPosition, int aSeat)
{
    ++mTurn;
    ++mTurns;
    const std::string faults = check(aPosition);
    if (!faults.empty())
    {
        violation("game " + std::to_string(mGameNumber) + " turn " + std::to_string(mTurn) + ":" + faults);
    }
    if (mLog != nullptr)
    {
        *mLog << "game=" << mGameNumber << " turn=" << mTurn << " seat=" << aSeat << ' '
              << describe(aPosition) << '\n';
    }
    const int next = (aSeat + 1) % 4;
    // The counter comes last, so it moves only for positions that pass the other tests: with
    // mEvery at 5, the 5th and 10th such positions are written, not the first.
    if (mPositions != nullptr && aPosition.tabletop().size() >= 2 && aPosition.hand(next).size() >= 3 &&
        ++mMidGameTurns % mEvery == 0)
    {
        *mPositions << benchLine(aPosition, next) << '\n';
    }
    // The live position must have followed the mover's by the time the scene's
    // queue reaches this turn's end, before the server's replacement.
    auto expected = std::make_shared<position::Position>(mGame.live(), aPosition);
    const std::string where = "game " + std::to_string(mGameNumber) + " turn " + std::to_string(mTurn);
    // The action runs after this method has returned, so it holds the expected position and the
    // label itself. It also keeps a pointer to this audit, which must still exist when the queue
    // gets there.
    mGame.scene().queueAction(std::make_shared<util::action::CallAction>(
        [this, expected, where]
        {
            if (!mGame.live().position().sameAs(*expected))
            {
                violation(where + ": the live position differs from the mover's");
            }
        }));
}

void SelfPlayAudit::violation(const std::string& aWhat)
{
    // Counted past the 20 that are printed, so the total that decides the exit status stays
    // complete.
    ++mViolations;
    if (mViolations <= 20)
    {
        std::cerr << "selfplay: violation: " << aWhat << '\n';
    }
}

} // namespace vuzadureza::tavrin::selfplay
