#pragma once

// Shared scaffolding for the referee and the turn sequence: a context that records
// move messages and events the way the live one does, a turn engine and a must-play
// oracle that record what they are asked, positions written in a card notation, and
// the moves of a turn as the human's drag and drop makes them.
//
// Cards are written in the meld tests' notation ("A5", "A5+" of deck 1, "J0");
// table melds are separated by "|".

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/MoveMessageId.h"
#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/PlayerTurnControl.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/MeldFixture.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context::testing {

using cards::CardId;
using cards::FaceId;

using meld::testing::parseCard;

// The cards of a notation text, as a list.
inline std::vector<const CardId*> parseCards(const std::string& aText)
{
    const meld::CardRow row = meld::testing::parseCards(aText);
    return {row.begin(), row.end()};
}

inline std::vector<std::string> splitMelds(const std::string& aText)
{
    std::vector<std::string> melds;
    std::string::size_type start = 0;
    while (start <= aText.size())
    {
        const auto bar = aText.find('|', start);
        const std::string meld = aText.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (meld.find_first_not_of(' ') != std::string::npos)
        {
            melds.push_back(meld);
        }
        if (bar == std::string::npos)
        {
            break;
        }
        start = bar + 1;
    }
    return melds;
}

// The pending move message, as the live context keeps it: each explain replaces it.
struct Message
{
    MoveMessageId id;
    std::vector<int> arguments;
};

// Records move messages and events like the live context.
class RecordingContext : public Context
{
public:
    bool explaining = true;
    std::optional<Message> pending;
    std::vector<int> events;
    int undoResets = 0;
    int turnEndings = 0;
    int changes = 0;

    void notify(int aEvent) override { events.push_back(aEvent); }
    void changed() override { ++changes; }
    void refreshUndo() override { ++undoResets; }
    void explainIfNone(MoveMessageId aId) override
    {
        if (explaining && !pending)
        {
            pending = Message{aId, {}};
        }
    }
    void clearExplanation() override { pending.reset(); }

    std::size_t count(int aEvent) const
    {
        std::size_t n = 0;
        for (const int event : events)
        {
            n += event == aEvent ? 1 : 0;
        }
        return n;
    }

protected:
    void recordExplanation(MoveMessageId aId, std::span<const int> aArguments) override
    {
        pending = Message{aId, std::vector<int>(aArguments.begin(), aArguments.end())};
    }
    void onTurnEnding() override { ++turnEndings; }
};

// Records what the rules hand on at the end of turns and games. Refills the empty
// spare slots of the copy it is given from the top of the stock, as the client does.
class RecordingEngine : public TurnEngine
{
public:
    // What a handed-in position held.
    struct HandedIn
    {
        std::string stock;
        std::string spare0;
        std::string spare1;
        int finalRoundSeat;
    };

    std::vector<HandedIn> turns;
    std::vector<TurnEngine::HandPoints> games;
    int refills = 0;

    void endTurn(const position::Position& aPosition) override
    {
        turns.push_back(HandedIn{aPosition.stock().serialize(), aPosition.spare(0).serialize(),
                                 aPosition.spare(1).serialize(), aPosition.finalRoundSeat()});
    }
    void endGame(const position::Position& /*aPosition*/, const HandPoints& aHandPoints) override
    {
        games.push_back(aHandPoints);
    }
    void refillSpares(Context& aContext) override
    {
        ++refills;
        position::Position& position = aContext.position();
        for (int slot = 0; slot < position::Position::SPARES; ++slot)
        {
            if (position.spare(slot).isEmpty() && !position.stock().isEmpty())
            {
                position.spare(slot).setCard(position.stock().cards().back());
                position.stock().cards().pop_back();
            }
        }
    }
};

// Answers the must-play question as the test sets it, and records each question.
class ScriptedOracle : public MustPlayOracle
{
public:
    // The answer; or, when set, the seat can play once its hand (with the extra card)
    // holds this card.
    bool answer = false;
    const CardId* playableWith = nullptr;
    std::vector<const CardId*> extraCards;
    // Called on a copy of the context while the question is being answered, as a
    // search would play its trials.
    std::function<void(Context&)> search;

    bool canPlay(Context& aContext, const CardId* aExtraCard) override
    {
        extraCards.push_back(aExtraCard);
        if (search)
        {
            Context copy(aContext);
            search(copy);
        }
        if (playableWith != nullptr)
        {
            const int seat = aContext.turnSeat();
            return aExtraCard == playableWith || aContext.position().hand(seat).contains(playableWith);
        }
        return answer;
    }
};

// The rule keys a case sets; the rest keep the defaults of a new game type.
struct Rules
{
    int more = 1;
    bool pafd = false;
    bool must = false;
    int fmin = 0;
    bool fman = true;
    bool spare = false;
    bool trade = false;
    std::vector<std::string> jokers = {"yes"};

    std::shared_ptr<rummi::GameType> make() const
    {
        auto type = std::make_shared<rummi::GameType>();
        type->setMore(more);
        type->setPafd(pafd);
        type->setMust(must);
        type->setFmin(fmin);
        type->setFman(fman);
        type->setSpare(spare);
        type->setTrade(trade);
        rummi::GameType::Words words;
        for (const std::string& word : jokers)
        {
            words.add(word);
        }
        type->setJokers(words);
        return type;
    }
};

// What a position holds at the start of a turn. Hands are given for seats 0 to 3;
// hands[i] empty means an empty hand.
struct Deal
{
    std::vector<std::string> hands;
    std::string table;
    std::string stock;
    std::string spare0;
    std::string spare1;
    bool opened = false;
};

// Seat 0 holds aHand, the others a card each; the stock holds the second deck's
// D1 to D8, D8 on top.
inline Deal deal(std::string aHand, std::string aTable = "", std::string aStock = "D1+ D2+ D3+ D4+ D5+ D6+ D7+ D8+")
{
    return Deal{{std::move(aHand), "B13", "C13", "D13"}, std::move(aTable), std::move(aStock), "", "", false};
}

// A table of four seats (seat 0 the human) whose game runs under the given rules,
// with the moves of a turn as steps on one held meld.
class TurnFixture : public ::testing::Test
{
protected:
    TurnFixture()
    {
        session = std::make_shared<Session>(1, 0);
        Session::SeatMap players;
        for (int seat = 0; seat < Session::SEATS; ++seat)
        {
            auto player = std::make_shared<ServerPlayer>("p" + std::to_string(seat), seat + 1, seat);
            if (seat != 0)
            {
                player->setBotId(seat);
            }
            players.put(seat, player);
        }
        session->setPlayers(players);
        session->setPlayerCount(Session::SEATS);
    }

    void play(const Rules& aRules, const Deal& aDeal)
    {
        context.setSession(session);
        context.setGameType(aRules.make());
        context.setRunning(true);
        setUp(aDeal);
        held = std::make_unique<meld::HeldMeld>(context);
    }

    // Lays out the deal on a new position of the context, under the base referee.
    // The hands start opened exactly when the game type has no opening minimum.
    void setUp(const Deal& aDeal)
    {
        context.setPosition(std::make_unique<position::Position>(context));
        position::Position& position = context.position();
        for (std::size_t seat = 0; seat < aDeal.hands.size(); ++seat)
        {
            const auto cards = parseCards(aDeal.hands[seat]);
            position.hand(static_cast<int>(seat)).addCards(cards);
            if (aDeal.opened)
            {
                position.hand(static_cast<int>(seat)).markOpened();
            }
        }
        for (const std::string& meld : splitMelds(aDeal.table))
        {
            meld::SimpleMeld cards(context, parseCards(meld));
            position.tabletop().lay(cards);
        }
        for (const CardId* card : parseCards(aDeal.stock))
        {
            position.stock().cards().push_back(card);
        }
        if (!aDeal.spare0.empty())
        {
            position.spare(0).setCard(parseCard(aDeal.spare0));
        }
        if (!aDeal.spare1.empty())
        {
            position.spare(1).setCard(parseCard(aDeal.spare1));
        }
    }

    PlayerTurnControl& referee()
    {
        auto* control = dynamic_cast<PlayerTurnControl*>(&context.turnControl());
        if (control == nullptr)
        {
            throw std::logic_error("no seat has the turn");
        }
        return *control;
    }

    int seatInTurn() const { return context.turnSeat(); }
    position::Hand& hand() { return context.position().hand(seatInTurn()); }
    position::TableMeld& meldOf(const std::string& aCard)
    {
        position::TableMeld* meld = context.position().tabletop().meldOf(parseCard(aCard));
        if (meld == nullptr)
        {
            throw std::invalid_argument(aCard + " lies in no table meld");
        }
        return *meld;
    }

    // One step of a turn. Steps that pick cards up add them to the held meld; steps
    // that drop put the whole held meld down. Answers whether the rules allowed it.
    //   hand X Y    takes hand cards       stock      draws the top card
    //   table X     takes a table card     spare N    takes the card of slot N
    //   lay         lays the held cards    onto X     adds them to the meld of X
    //   back        puts them in the hand  park N     parks them on slot N
    //   trade N     offers them to seat N for one of its duplicates, which comes
    //               into the mover's hand as the card flight of a trade puts it
    //   end         ends the turn
    bool step(const std::string& aStep)
    {
        std::istringstream words(aStep);
        std::string verb;
        words >> verb;
        std::string rest;
        std::getline(words, rest);
        position::Position& position = context.position();
        if (verb == "hand")
        {
            for (const CardId* card : parseCards(rest))
            {
                if (!hand().takeInto(card, *held))
                {
                    return false;
                }
            }
            return true;
        }
        if (verb == "stock")
        {
            // A press on an empty stock only asks.
            const CardId* top = position.stock().top();
            return top == nullptr ? position.stock().canTakeInto(top, *held) : position.stock().takeInto(top, *held);
        }
        if (verb == "table")
        {
            return meldOf(rest).moveCardInto(parseCard(rest), *held);
        }
        if (verb == "spare")
        {
            return position.spare(std::stoi(rest)).takeInto(*held);
        }
        if (verb == "lay")
        {
            if (!position.tabletop().canLay(*held))
            {
                return false;
            }
            position.tabletop().lay(*held);
            held->clear();
            return true;
        }
        if (verb == "onto")
        {
            position::TableMeld& meld = meldOf(rest);
            if (!meld.canAddMeld(*held))
            {
                return false;
            }
            meld.addMeld(*held);
            held->clear();
            return true;
        }
        if (verb == "back")
        {
            return hand().putBack(*held);
        }
        if (verb == "park")
        {
            position::SpareSlot& slot = position.spare(std::stoi(rest));
            return slot.canPutBack(*held) && slot.putBack(*held);
        }
        if (verb == "trade")
        {
            const CardId* received =
                position.hand(std::stoi(rest)).trade(*held, position::Hand::Jokers::EXCLUDED);
            if (received == nullptr)
            {
                return false;
            }
            meld::HeldMeld flight(context);
            return flight.addCard(received) && hand().putBack(flight);
        }
        if (verb == "end")
        {
            context.turnControl().endTurn();
            return dynamic_cast<PlayerTurnControl*>(&context.turnControl()) == nullptr;
        }
        throw std::invalid_argument("unknown step " + aStep);
    }

    std::optional<MoveMessageId> message() const
    {
        return context.pending ? std::optional<MoveMessageId>(context.pending->id) : std::nullopt;
    }

    std::shared_ptr<Session> session;
    RecordingContext context;
    RecordingEngine engine;
    ScriptedOracle oracle;
    util::ScopedPort<TurnEngine> engineInstalled{&engine};
    util::ScopedPort<MustPlayOracle> oracleInstalled{&oracle};
    std::unique_ptr<meld::HeldMeld> held;
};

} // namespace vuzadureza::tavrin::context::testing
