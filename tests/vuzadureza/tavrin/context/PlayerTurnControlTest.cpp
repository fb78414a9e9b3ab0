/*
 * Plays scripted turns against the turn referee and checks which steps it allows, what message a
 * refusal leaves in context.pending and how the turn may end. The helpers build rules, deals and
 * step lists, the rows of TURN_CASES combine them, and one parameterized test runs the rows: it
 * sets the oracle, plays the deal, starts the turn of seat 0, takes the steps and asks for the end
 * state. The tests after it question the referee directly about what a row can't express, such as
 * undo resets, change notices and repeated must-play questions.
 */
#include "vuzadureza/tavrin/context/PlayerTurnControl.h"

#include "TurnFixture.h"

namespace vuzadureza::tavrin::context::testing {
namespace {

// One step of a scripted turn and what the referee must say to it: allowed, or
// refused with a message (and its arguments), or refused without one.
struct Expect
{
    // The text is passed unchanged to the fixture's step().
    std::string step;
    bool allowed = true;
    std::optional<MoveMessageId> message;
    std::vector<int> arguments;
};

// The empty message is not a demand here: the driver compares messages for refused steps only, so
// an allowed step may record one unnoticed.
Expect ok(std::string aStep)
{
    return Expect{std::move(aStep), true, std::nullopt, {}};
}

// Message and arguments must both match. A step that wants OPEN_FIRST_POINTS with {50} fails if
// the referee names 30.
Expect no(std::string aStep, MoveMessageId aMessage, std::vector<int> aArguments = {})
{
    return Expect{std::move(aStep), false, aMessage, std::move(aArguments)};
}

// Demands silence: a refusal that does record a message fails the case, because the driver
// compares it with "none".
Expect quiet(std::string aStep)
{
    return Expect{std::move(aStep), false, std::nullopt, {}};
}

// The fields without defaults must be given in a row. The rest follow in declaration order, so a
// row that sets canPlay has to spell out endMessage and endArguments before it.
struct TurnCase
{
    // Also becomes the test's name, with punctuation and blanks turned into underscores. Two names
    // that differ only in those characters would collide, and GoogleTest needs unique names.
    std::string name;
    Rules rules;
    Deal deal;
    std::vector<Expect> steps;
    int endState;
    // What asking for the end state must record. Left at nullopt, it demands that nothing is
    // recorded.
    std::optional<MoveMessageId> endMessage = std::nullopt;
    std::vector<int> endArguments = {};
    // The must-play oracle's scripted answer. It isn't worked out from the hand, so a row has to
    // choose it to suit the cards it deals.
    bool canPlay = false;
    // The card that, once drawn, makes the oracle say the seat can play, although canPlay is
    // false.
    std::string playableWith = "";
};

// Turns a message into one line of text, so that a failed comparison shows names instead of
// numbers: OPEN_FIRST_POINTS with the argument 50 becomes "OPEN_FIRST_POINTS 50". No message gives
// "none", which keeps a silent refusal distinct from one with a message.
std::string describe(const std::optional<Message>& aMessage)
{
    if (!aMessage)
    {
        return "none";
    }
    std::string text = std::string(moveMessageName(aMessage->id));
    for (const int argument : aMessage->arguments)
    {
        text += " " + std::to_string(argument);
    }
    return text;
}

// Builds the expected side through the other overload, so both sides of a comparison are spelled
// alike. Without an id the arguments are ignored and the result is "none".
std::string describe(std::optional<MoveMessageId> aId, const std::vector<int>& aArguments)
{
    return describe(aId ? std::optional<Message>(Message{*aId, aArguments}) : std::nullopt);
}

// Works on its own copy of the deal, so it can wrap a deal() call directly. An empty string is
// accepted too, as one of the rows shows.
Deal withSpare(Deal aDeal, std::string aSpare0)
{
    aDeal.spare0 = std::move(aSpare0);
    return aDeal;
}

// Seat 1 holds a pair of B13s (the later, B13+, is its duplicate); the others as deal().
Deal tradeDeal(std::string aHand, std::string aTable = "")
{
    Deal dealt = deal(std::move(aHand), std::move(aTable));
    // Only the hand at index 1 is replaced. Trade 1 can therefore succeed and bring B13+, which
    // the next step of that row picks up, while trade 2 meets a hand without a pair.
    dealt.hands[1] = "B13 C2 B13+";
    return dealt;
}

// Starts from default rules and lets the caller change just the fields a case is about.
Rules rules(std::function<void(Rules&)> aSet = nullptr)
{
    Rules rules;
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (aSet)
    {
        aSet(rules);
    }
    return rules;
}

// The "back" belongs to the draw: the drawn card is held at first, and a further "stock" while
// cards are held is refused without a message.
const std::vector<Expect> DRAW_AND_KEEP = {ok("stock"), ok("back")};

// Lets rows append steps to DRAW_AND_KEEP or to times(). The right side has to be written as
// std::vector<Expect>{...}, because a bare braced list can't be an operand of +.
std::vector<Expect> operator+(std::vector<Expect> aFirst, const std::vector<Expect>& aSecond)
{
    aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
    return aFirst;
}

// Repeats a whole group of steps: times(3, DRAW_AND_KEEP) gives six steps, stock and back in turn.
// A count of zero or less gives an empty list.
std::vector<Expect> times(int aCount, const std::vector<Expect>& aSteps)
{
    std::vector<Expect> steps;
    for (int i = 0; i < aCount; ++i)
    {
        steps = steps + aSteps;
    }
    return steps;
}

using M = MoveMessageId;
using T = TurnControl;

// After the fifth draw a further one is refused with NO_MORE_DRAWS, yet cards may still be laid.
// With the one-draw default rules, laying after the draw is refused.
const auto MORE_5_PAFD = rules([](Rules& r) {
    r.more = 5;
    r.pafd = true;
});
// With fman left at true, a table card may be taken in the same turn once the opening is laid.
// Passing false makes that step fail with NO_TABLE_IN_OPENING_TURN.
const auto FMIN = [](int aFmin, bool aFman = true) {
    return rules([aFmin, aFman](Rules& r) {
        r.fmin = aFmin;
        r.fman = aFman;
    });
};
const auto SPARE = rules([](Rules& r) { r.spare = true; });
// The words replace the whole list instead of adding to it, so a row has to name "yes" along with
// any other word it wants.
const auto JOKERS = [](std::vector<std::string> aWords, bool aSpare = false) {
    return rules([aWords, aSpare](Rules& r) {
        r.jokers = aWords;
        r.spare = aSpare;
    });
};
const auto TRADE = rules([](Rules& r) { r.trade = true; });
// Two draws are needed to see the question asked again after a draw: the last draw is not asked
// about unless pafd is set.
const auto MUST_2 = rules([](Rules& r) {
    r.must = true;
    r.more = 2;
});

// The constants above must stay above: objects at namespace scope in one source file are
// initialized from top to bottom, and the rows copy them. In a deal, '|' separates the melds of
// the table, and the stock is drawn from its right end, so "D8 A3" gives A3 first. The low cards
// of the opening rows count their number: 4+5+6 and 2+3+4+5 make 29, one short of the minimum of
// 30, while 4+5+6 laid twice makes exactly 30 and opens the hand.
const std::vector<TurnCase> TURN_CASES = {
    // Draws.
    {"one draw: the turn starts with its last draw", rules(), deal("A1 A2 A3 A5"), {}, T::DRAW_LAST},
    {"one draw: a complete own meld ends the turn", rules(), deal("A1 A2 A3 A5"), {ok("hand A1 A2 A3"), ok("lay")},
     T::IMMEDIATE},
    {"one draw: a two-card meld blocks the end and the draw",
     rules(),
     deal("A1 A2 A3 A5"),
     {ok("hand A1 A2"), ok("lay"), no("stock", M::NO_MORE_DRAWS)},
     T::BLOCKED,
     M::INCOMPLETE_MELDS},
    {"one draw: nothing may be played after the draw",
     rules(),
     deal("A1 A2 A3 A5"),
     DRAW_AND_KEEP + std::vector<Expect>{ok("hand A1 A2 A3"), no("lay", M::NO_PLAY_AFTER_DRAW)},
     T::IMMEDIATE},
    {"one draw: an incomplete meld of table cards blocks the end",
     rules(),
     deal("A1 A2 A3 A5", "B2 B3 B4 B5"),
     {ok("table B5"), ok("lay")},
     T::BLOCKED,
     M::INCOMPLETE_MELDS},
    {"five draws, play after the last: three leave a draw", MORE_5_PAFD, deal("A1 A2 A3 A5"), times(3, DRAW_AND_KEEP),
     T::DRAW},
    {"five draws, play after the last: five may end, play goes on",
     MORE_5_PAFD,
     deal("A1 A2 A3 A5"),
     times(5, DRAW_AND_KEEP) + std::vector<Expect>{no("stock", M::NO_MORE_DRAWS), ok("hand A1 A2 A3"), ok("lay")},
     T::IMMEDIATE},
    {"one draw: no table card may be taken after the draw", rules(), deal("A1 A2 A3 A5", "B2 B3 B4 B5"),
     DRAW_AND_KEEP + std::vector<Expect>{no("table B5", M::NO_PLAY_AFTER_DRAW)}, T::IMMEDIATE},
    {"a draw while holding cards is refused without a message", rules(), deal("A1 A2 A3 A5"),
     {ok("hand A5"), quiet("stock"), ok("back")}, T::DRAW_LAST},
    {"an empty stock refuses the draw and lets the turn end",
     rules([](Rules& r) { r.more = 3; }),
     deal("A1 A2 A3 A5", "", "D1"),
     DRAW_AND_KEEP + std::vector<Expect>{no("stock", M::STOCK_EMPTY)},
     T::IMMEDIATE},
    {"one draw: an empty stock lets the turn end at once", rules(), deal("A1 A2 A3 A5", "", ""),
     {no("stock", M::STOCK_EMPTY)}, T::IMMEDIATE},
    {"an incomplete table meld refuses the draw",
     rules([](Rules& r) { r.more = 3; }),
     withSpare(deal("A1 A2 A3 A5", "B2 B3 B4 B5"), ""),
     {ok("table B5"), ok("lay"), no("stock", M::INCOMPLETE_MELDS), ok("table B5"), ok("onto B2"), ok("stock")},
     T::DRAW},

    // Openings.
    {"opening minimum 3: a table card needs the opening first", FMIN(3), deal("A1 A2 A3 A9", "C5 C6 C7"),
     {no("table C7", M::OPEN_FIRST)}, T::DRAW_LAST},
    {"opening minimum 50: the refusal names 50", FMIN(50), deal("A1 A2 A3 A9", "C5 C6 C7"),
     {no("table C7", M::OPEN_FIRST_POINTS, {50})}, T::DRAW_LAST},
    {"opening minimum 50: no spare card before the opening", FMIN(50),
     withSpare(deal("A1 A2 A3 A9", "C5 C6 C7"), "B9"), {no("spare 0", M::OPEN_FIRST_POINTS, {50})}, T::DRAW_LAST},
    {"opening minimum 30: own cards can't join a table meld first", FMIN(30), deal("C8 A1 A2 A3", "C5 C6 C7"),
     {ok("hand C8"), no("onto C5", M::OPEN_FIRST_POINTS, {30}), ok("back")}, T::DRAW_LAST},
    {"29 points under a minimum of 30 block the end",
     FMIN(30),
     deal("A4 A5 A6 B2 B3 B4 B5 C9"),
     {ok("hand A4 A5 A6"), ok("lay"), ok("hand B2 B3 B4 B5"), ok("lay")},
     T::BLOCKED,
     M::OPENING_TOO_LOW,
     {30}},
    {"opening minimum 30: a spare card once the hand is opened",
     rules([](Rules& r) {
         // The step "spare 0" comes twice in this row: refused with the argument 30 before A10 A11
         // A12 is laid, allowed after it. The run alone therefore has to meet the minimum, without
         // help from the spare card.
         r.fmin = 30;
         r.spare = true;
     }),
     withSpare(deal("A10 A11 A12 A1"), "A13"),
     {no("spare 0", M::OPEN_FIRST_POINTS, {30}), ok("hand A10 A11 A12"), ok("lay"), ok("spare 0"), ok("onto A10")},
     T::IMMEDIATE},
    {"30 points in two melds open the hand", FMIN(30), deal("A4 A5 A6 B4 B5 B6 C9"),
     {ok("hand A4 A5 A6"), ok("lay"), ok("hand B4 B5 B6"), ok("lay")}, T::IMMEDIATE},
    {"without fman the table stays closed in the opening turn",
     FMIN(30, false),
     deal("A10 A11 A12 A1", "C5 C6 C7 C8"),
     {ok("hand A10 A11 A12"), ok("lay"), no("table C8", M::NO_TABLE_IN_OPENING_TURN)},
     T::IMMEDIATE},
    {"with fman the table opens with the opening",
     FMIN(30),
     deal("A10 A11 A12 A1", "C5 C6 C7 C8"),
     {ok("hand A10 A11 A12"), ok("lay"), ok("table C8"), no("back", M::TABLE_CARDS_STAY), ok("onto C5")},
     T::IMMEDIATE},
    {"opening cards stay on the table, later own melds may come back",
     FMIN(30),
     deal("A10 A11 A12 B1 B2 B3 C9"),
     {ok("hand A10 A11 A12"), ok("lay"), ok("hand B1 B2 B3"), ok("lay"), ok("table A12"),
      no("back", M::OPENING_CARDS_STAY), ok("onto A10"), ok("table B3"), ok("table B2"), ok("table B1"), ok("back")},
     T::IMMEDIATE},

    // Spare slots.
    {"parking before laying anything is refused", SPARE, deal("A1 A2 A3 A5"),
     {ok("hand A5"), no("park 0", M::SPARE_NEEDS_LAYING), ok("back")}, T::DRAW_LAST},
    {"parking after laying is allowed", SPARE, deal("A1 A2 A3 A5 A9"),
     {ok("hand A1 A2 A3"), ok("lay"), ok("hand A5"), ok("park 0")}, T::IMMEDIATE},
    {"a parked card without own cards on the table refuses the last draw and the end",
     SPARE,
     deal("A1 A2 A3 A5"),
     {ok("hand A1 A2 A3"), ok("lay"), ok("hand A5"), ok("park 0"), ok("table A3"), ok("table A2"), ok("table A1"),
      ok("back"), no("stock", M::SPARE_NEEDS_LAYING)},
     T::BLOCKED,
     M::SPARE_NEEDS_LAYING},
    {"parking the last hand card does not go out",
     SPARE,
     deal("A1 A2 A3 A5"),
     {ok("hand A1 A2 A3"), ok("lay"), ok("hand A5"), ok("park 0")},
     T::BLOCKED,
     M::LAST_CARD_PARKED},
    {"an occupied slot is named before a second card",
     SPARE,
     withSpare(deal("A1 A2 A3 A5 A6"), "B9"),
     {ok("hand A1 A2 A3"), ok("lay"), ok("hand A5 A6"), no("park 0", M::SPARE_TAKEN), no("park 1", M::SPARE_ONE_CARD),
      ok("back")},
     T::IMMEDIATE},
    {"with play after the last draw a parked card does not hold up the draw, only the end",
     rules([](Rules& r) {
         // Two draws let one come after the parking. A5 is parked and A1 to A3 go back to the
         // hand, so no own card is left on the table. The second draw still passes because pafd
         // leaves room to lay afterwards. Under SPARE alone, the same position refuses the draw.
         r.more = 2;
         r.pafd = true;
         r.spare = true;
     }),
     deal("A1 A2 A3 A5"),
     DRAW_AND_KEEP + std::vector<Expect>{ok("hand A1 A2 A3"), ok("lay"), ok("hand A5"), ok("park 0"), ok("table A3"),
                                         ok("table A2"), ok("table A1"), ok("back")} +
         DRAW_AND_KEEP,
     T::BLOCKED,
     M::SPARE_NEEDS_LAYING},
    {"a spare card used without laying own cards blocks the end", SPARE,
     withSpare(deal("A1 A2 A3 A9", "B2 B3 B4"), "B5"), {ok("spare 0"), ok("onto B2")}, T::BLOCKED, M::SPARE_CHANGED},
    {"a spare card may always go back to a slot", SPARE, withSpare(deal("A1 A2 A3 A9"), "B5"),
     {ok("spare 0"), no("back", M::TABLE_CARDS_STAY), ok("park 1")}, T::DRAW_LAST},

    // Joker rules.
    {"repl: a bound table joker can't be picked", JOKERS({"yes", "repl"}), deal("A3 A4 C6", "C5 J0 C7"),
     {no("table J0", M::JOKER_REPLACE_ONLY)}, T::DRAW_LAST},
    {"repl: a joker released by a natural card is free",
     JOKERS({"yes", "repl"}),
     deal("A3 A4 C6", "C5 J0 C7"),
     {ok("hand C6"), ok("onto C5"), ok("table J0"), ok("hand A3 A4"), ok("lay")},
     T::IMMEDIATE},
    {"no repl: a table joker is free to pick", JOKERS({"yes"}), deal("A3 A4 A9", "J0 C6 C7 C8"),
     {ok("table J0"), ok("onto C6")}, T::DRAW_LAST},
    {"repnw: a bound joker is picked with a hand card only", JOKERS({"yes", "repl", "repnw"}),
     deal("A3 A4 C6", "C5 J0 C7"), {no("table J0", M::JOKER_HAND_CARD_ONLY)}, T::DRAW_LAST},
    {"repnw: a table card can't take a bound joker's place",
     JOKERS({"yes", "repl", "repnw"}),
     deal("A3 A4", "C5 J0 C7|A6 B6 C6 D6"),
     {ok("table C6"), no("onto C5", M::JOKER_HAND_CARD_ONLY), ok("onto A6")},
     T::DRAW_LAST},
    {"repnw: a table card may take the place of an own joker",
     JOKERS({"yes", "repl", "repnw"}),
     deal("A3 J0 A5 A9", "A4 B4 C4 D4"),
     {ok("hand A3 J0 A5"), ok("lay"), ok("table A4"), ok("onto A3"), ok("table J0"), ok("onto A3")},
     T::IMMEDIATE},
    {"repnw: a hand card takes a bound joker's place", JOKERS({"yes", "repl", "repnw"}), deal("A3 A4 C6", "C5 J0 C7"),
     {ok("hand C6"), ok("onto C5"), ok("table J0"), ok("hand A3 A4"), ok("lay")}, T::IMMEDIATE},
    {"fix: a meld with a bound joker can't be broken up", JOKERS({"yes", "repl", "fix"}),
     deal("A3 A4 A5", "C5 J0 C7 C8"), {no("table C8", M::JOKER_FIXED)}, T::DRAW_LAST},
    {"fix: a joker from a spare slot is bound in a table meld",
     JOKERS({"yes", "repl", "fix"}, true),
     withSpare(deal("A3 A4 A5", "C5 C6 C7 C8"), "J0"),
     {ok("spare 0"), ok("onto C5"), no("table C8", M::JOKER_FIXED)},
     T::BLOCKED,
     M::SPARE_CHANGED},
    {"repl: a joker from a spare slot may leave the table again and go back to its slot",
     JOKERS({"yes", "repl"}, true),
     withSpare(deal("A3 A4 A9", "C5 C6 C7"), "J0"),
     {ok("spare 0"), ok("onto C5"), ok("table J0"), ok("park 0")},
     T::DRAW_LAST},
    {"fix: a meld holding a joker released this turn may be broken up",
     JOKERS({"yes", "repl", "fix"}),
     deal("A3 A4 C6", "C5 J0 C7|D3 D4 D5 D6"),
     {ok("hand C6"), ok("onto C5"), ok("table J0"), ok("onto D3"), ok("table D3"), ok("onto D4")},
     T::IMMEDIATE},
    {"without fix the same meld gives a card", JOKERS({"yes", "repl"}), deal("A3 A4 A5", "C5 J0 C7 C8"),
     {ok("table C8"), ok("onto C5")}, T::DRAW_LAST},
    {"reuse: a freed joker goes with hand cards only",
     JOKERS({"yes", "repl", "reuse"}, true),
     deal("A3 A4 C6", "C5 J0 C7|D3 D4 D5"),
     {ok("hand C6"), ok("onto C5"), ok("table J0"), no("onto D3", M::FREED_JOKER_WITH_HAND),
      no("park 0", M::FREED_JOKER_WITH_HAND), ok("hand A3 A4"), ok("lay")},
     T::IMMEDIATE},
    {"reuse: no table card joins a meld that holds a freed joker",
     JOKERS({"yes", "repl", "reuse"}),
     deal("A3 A4 C6", "C5 J0 C7|A5 B5 C5+ D5"),
     {ok("hand C6"), ok("onto C5"), ok("table J0"), ok("hand A3 A4"), ok("lay"), ok("table A5"),
      no("onto A3", M::FREED_JOKER_WITH_HAND), ok("onto B5")},
     T::IMMEDIATE},
    {"reuse: an own joker that a natural card replaced stays loose",
     JOKERS({"yes", "repl", "reuse"}),
     deal("A3 J0 A5 A4 A7", "B6 C6 D6 A6"),
     {ok("hand A3 J0 A5"), ok("lay"), ok("hand A4"), ok("onto A3"), ok("table J0"), ok("table A6"), ok("hand A7"),
      ok("lay")},
     T::IMMEDIATE},
    {"without reuse a freed joker joins any meld", JOKERS({"yes", "repl"}, true),
     deal("A3 A4 C6", "C5 J0 C7|D3 D4 D5"), {ok("hand C6"), ok("onto C5"), ok("table J0"), ok("onto D3")},
     T::IMMEDIATE},

    // Trading duplicates.
    {"trade: a loose card of a pair buys the other seat's duplicate",
     TRADE,
     tradeDeal("A1 A2 A3 A9 A9+"),
     {ok("hand A9+"), ok("trade 1"), ok("hand B13+"), ok("back"), ok("hand A1 A2 A3"), ok("lay")},
     T::IMMEDIATE},
    {"trade: not in a game without trading", rules(), tradeDeal("A1 A2 A3 A9 A9+"),
     {ok("hand A9+"), no("trade 1", M::NO_TRADING), ok("back")}, T::DRAW_LAST},
    {"trade: one card at a time", TRADE, tradeDeal("A1 A2 A3 A9 A9+ B9"),
     {ok("hand A9+ B9"), no("trade 1", M::NOT_TRADABLE), ok("back")}, T::DRAW_LAST},
    {"trade: the other seat needs a pair", TRADE, tradeDeal("A1 A2 A3 A9 A9+"),
     {ok("hand A9+"), no("trade 2", M::NO_DUPLICATES), ok("back")}, T::DRAW_LAST},
    {"trade: the mover keeps a card of the offered face", TRADE, tradeDeal("A1 A2 A3 A9 A9+"),
     {ok("hand A1"), no("trade 1", M::NOT_TRADABLE), ok("back")}, T::DRAW_LAST},
    {"trade: a table card is not the mover's to trade", TRADE, tradeDeal("A1 A2 A3 C8+", "C5 C6 C7 C8"),
     {ok("table C8"), no("trade 1", M::NOT_TRADABLE), ok("onto C5")}, T::DRAW_LAST},
    {"trade: not after laying own cards", TRADE, tradeDeal("A1 A2 A3 A9 A9+"),
     {ok("hand A1 A2 A3"), ok("lay"), ok("hand A9+"), no("trade 1", M::TRADE_BEFORE_LAYING), ok("back")},
     T::IMMEDIATE},

    // Must-play.
    {"must: a seat that can't play starts with a draw", MUST_2, deal("A1 A2 A5 B9"), {}, T::DRAW},
    {"must: a seat that can play may not draw nor end", MUST_2, deal("A1 A2 A3 A5"),
     {no("stock", M::PLAY_BEFORE_DRAW)}, T::MUST_PLAY, std::nullopt, {}, true},
    {"must: a seat that can play is held to it also when its melds are incomplete",
     MUST_2,
     deal("A1 A2 A3 A5"),
     {ok("hand A1 A2"), ok("lay")},
     T::MUST_PLAY,
     M::INCOMPLETE_MELDS,
     {},
     true},
    {"must: a seat that can't play draws", MUST_2, deal("A1 A2 A5 B9"), {ok("stock"), ok("back")}, T::DRAW_LAST},
    {"must: the drawn card counts in the next question", MUST_2, deal("A1 A2 A5 B9", "", "D8 A3"),
     {ok("stock"), ok("back"), no("stock", M::PLAY_BEFORE_DRAW)}, T::MUST_PLAY, std::nullopt, {}, false, "A3"},
    {"must: with play after the last draw the last draw is asked about",
     rules([](Rules& r) {
         // The single draw is also the last. A3 comes off the stock first and is the card the
         // oracle waits for, so the seat must play. Without pafd, drawing A3 last ends the turn at
         // once, as the next row shows.
         r.must = true;
         r.pafd = true;
     }),
     deal("A1 A2 A5 B9", "", "D8 A3"),
     DRAW_AND_KEEP,
     T::MUST_PLAY,
     std::nullopt,
     {},
     false,
     "A3"},
    {"must: the last draw is not asked about", MUST_2, deal("A1 A2 A5 B9", "", "A3 D8"),
     {ok("stock"), ok("back"), ok("stock"), ok("back")}, T::IMMEDIATE, std::nullopt, {}, false, "A3"},
};

// Joins the fixture's context and oracle with a row of the table, so that one test body can serve
// them all.
class TurnCaseTest : public TurnFixture, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(TurnCaseTest, DrivesTheTurn)
{
    const TurnCase& turn = GetParam();
    // The oracle must be set before setTurn, because starting the turn already asks the must-play
    // question.
    oracle.answer = turn.canPlay;
    // An empty string stands for no card and is turned into null here instead of being parsed.
    oracle.playableWith = turn.playableWith.empty() ? nullptr : parseCard(turn.playableWith);
    play(turn.rules, turn.deal);
    context.setTurn(0);

    for (const Expect& expect : turn.steps)
    {
        // A message left by an earlier refusal would make a silent refusal look like a spoken one.
        // It would also keep NO_FIT from being recorded, as that happens only while nothing is
        // pending.
        context.pending.reset();
        const bool allowed = step(expect.step);
        EXPECT_EQ(allowed, expect.allowed) << expect.step << " (recorded: " << describe(context.pending) << ")";
        // Only refusals have their message compared.
        if (!expect.allowed)
        {
            EXPECT_EQ(describe(context.pending), describe(expect.message, expect.arguments)) << expect.step;
        }
    }
    // Without this reset, the message of a refused last step would pass for the end state's own.
    // The rows that end with OPEN_FIRST and then DRAW_LAST, for example, expect "none" here.
    context.pending.reset();
    EXPECT_EQ(context.turnControl().endState(), turn.endState);
    EXPECT_EQ(describe(context.pending), describe(turn.endMessage, turn.endArguments));
}

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failures, where it would otherwise dump the bytes of the struct.
void PrintTo(const TurnCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// The last argument makes the test name from the row's name, so a single case can be picked by a
// readable filter instead of its index.
INSTANTIATE_TEST_SUITE_P(Turns, TurnCaseTest, ::testing::ValuesIn(TURN_CASES),
                         [](const ::testing::TestParamInfo<TurnCase>& aInfo) {
                             std::string name;
                             for (const char c : aInfo.param.name)
                             {
                                 // GoogleTest accepts only letters, digits and underscores: "one
                                 // draw: an" becomes "one_draw__an". The cast is needed because
                                 // std::isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

using PlayerTurnControlTest = TurnFixture;

TEST_F(PlayerTurnControlTest, TheLastRecordedMessageWins)
{
    // The C run has four cards, so C8 can leave it and three remain. The D run is there as a meld
    // that C8 doesn't fit.
    play(rules(), deal("A1 A2 A3 A9", "C5 C6 C7 C8|D2 D3 D4"));
    context.setTurn(0);

    // The run has no place for the table card: it records NO_FIT only while nothing is
    // pending; the hand then refuses the card and its reason replaces the first one.
    ASSERT_TRUE(step("table C8"));
    // The last reset in this test: from here on, the messages checked show which reason replaces
    // which.
    context.pending.reset();
    EXPECT_FALSE(step("onto D2"));
    EXPECT_EQ(message(), MoveMessageId::NO_FIT);
    EXPECT_FALSE(step("back"));
    EXPECT_EQ(message(), MoveMessageId::TABLE_CARDS_STAY);
    // In the other order the referee's reason stays.
    EXPECT_FALSE(step("onto D2"));
    // NO_FIT is not recorded this time, because TABLE_CARDS_STAY is still pending.
    EXPECT_EQ(message(), MoveMessageId::TABLE_CARDS_STAY);
    // DRAW_LAST comes without a reason of its own, so asking for the end state leaves the pending
    // message alone.
    EXPECT_EQ(context.turnControl().endState(), TurnControl::DRAW_LAST);
    EXPECT_EQ(message(), MoveMessageId::TABLE_CARDS_STAY);
    // The end state records its own reason over an earlier one.
    ASSERT_TRUE(step("onto C5"));
    // Two cards make an incomplete meld. With one draw in the turn, the stock then refuses with
    // NO_MORE_DRAWS, and the blocked end replaces that with INCOMPLETE_MELDS.
    ASSERT_TRUE(step("hand A1 A2"));
    ASSERT_TRUE(step("lay"));
    EXPECT_FALSE(step("stock"));
    EXPECT_EQ(message(), MoveMessageId::NO_MORE_DRAWS);
    EXPECT_EQ(context.turnControl().endState(), TurnControl::BLOCKED);
    EXPECT_EQ(message(), MoveMessageId::INCOMPLETE_MELDS);
}

TEST_F(PlayerTurnControlTest, TradesBeforeLayingWithALooseCardOfAHeldFace)
{
    play(rules([](Rules& r) { r.trade = true; }), deal("A1 A2 A3 A9 A9+", "C5 C6 C7"));
    context.setTurn(0);
    PlayerTurnControl& control = referee();

    // Asked directly, without picking the card up first: C7 lies on the table and so isn't the
    // mover's to offer.
    EXPECT_FALSE(control.mayTrade(parseCard("C7")));
    EXPECT_EQ(message(), MoveMessageId::NOT_TRADABLE);
    ASSERT_TRUE(step("hand A9+"));
    // A9 stays in the hand while A9+ is held, so the mover keeps a card of that face. A1 fails
    // below because it has no second.
    EXPECT_TRUE(control.mayTrade(parseCard("A9+")));
    ASSERT_TRUE(step("back"));
    ASSERT_TRUE(step("hand A1"));
    EXPECT_FALSE(control.mayTrade(parseCard("A1")));
    EXPECT_EQ(message(), MoveMessageId::NOT_TRADABLE);
    ASSERT_TRUE(step("back"));
    ASSERT_TRUE(step("hand A1 A2 A3"));
    ASSERT_TRUE(step("lay"));
    // The pair of nines is still complete. Having laid own cards is what refuses the trade now.
    EXPECT_FALSE(control.mayTrade(parseCard("A9+")));
    EXPECT_EQ(message(), MoveMessageId::TRADE_BEFORE_LAYING);
}

TEST_F(PlayerTurnControlTest, OtherHandsTakeCardsOnlyWhenTheyAreTheHumans)
{
    play(rules(), deal("A1 A2 A3 A9"));
    // The turn belongs to seat 2, yet hand 0 takes the card below: what matters for that hand is
    // that it is the human's, not whose turn it is.
    context.setTurn(2);
    PlayerTurnControl& control = referee();
    const auto card = parseCards("C13");

    EXPECT_TRUE(control.mayDropOnHand(0, card));
    // Clears the way for the next check, which wants the refusal for hand 1 to record nothing.
    context.pending.reset();
    EXPECT_FALSE(control.mayDropOnHand(1, card));
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_TRUE(control.mayDropOnHand(2, card));
    // During this seat's turn the referee takes no input from the human.
    EXPECT_FALSE(control.acceptsInput());
}

TEST_F(PlayerTurnControlTest, StartTakesTheLooseAndSpareCardsAndResetsUndo)
{
    play(rules([](Rules& r) { r.fmin = 30; }), withSpare(deal("A1 A2", "C5 C6 C7", "D1"), "B9"));
    context.setTurn(0);
    PlayerTurnControl& control = referee();

    EXPECT_TRUE(control.wasLoose(parseCard("A1")));
    EXPECT_TRUE(control.wasLoose(parseCard("D13")));
    // D1 is the whole stock of this deal, so cards not yet drawn count as loose, just like those
    // in a hand.
    EXPECT_TRUE(control.wasLoose(parseCard("D1")));
    EXPECT_FALSE(control.wasLoose(parseCard("C5")));
    // The card in the spare slot is neither loose nor the table's. It is kept in a set of its own,
    // checked next.
    EXPECT_FALSE(control.wasLoose(parseCard("B9")));
    EXPECT_TRUE(control.spareCards().contains(parseCard("B9")));
    EXPECT_TRUE(control.needsOpening());
    EXPECT_TRUE(control.acceptsInput());
    // The start of the turn accounts for the first reset, and the draw below adds the second.
    EXPECT_EQ(context.undoResets, 1);
    ASSERT_TRUE(step("stock"));
    EXPECT_EQ(context.undoResets, 2);
}

// The scene re-reads what the human may do whenever the referee's account moves.
TEST_F(PlayerTurnControlTest, EveryHookTellsTheContextThatTheTurnChanged)
{
    play(rules([](Rules& r) { r.more = 3; }), deal("A1 A2 A3 A9", "C5 C6 C7 C8"));
    context.setTurn(0);
    // A lower bound is enough, since the start may report more than once. What counts below is
    // that the number grows with every move.
    EXPECT_GE(context.changes, 1);
    // The order is part of the test: it forms a legal turn. The drawn card goes back before others
    // are picked up, and own cards are laid before the table is touched.
    for (const char* move : {"stock", "back", "hand A1 A2 A3", "lay", "table C8", "onto C5"})
    {
        SCOPED_TRACE(move);
        const int before = context.changes;
        ASSERT_TRUE(step(move));
        EXPECT_GT(context.changes, before);
    }
    const int before = context.changes;
    // Called directly, after the last step has put down what was held. The context must be told
    // even so.
    referee().releaseHeld();
    EXPECT_GT(context.changes, before);
}

// After the server replaced the position the account starts over from the cards as
// they lie: what was laid or freed before counts as the table's.
TEST_F(PlayerTurnControlTest, ResettingTheLooseCardsForgetsTheFreedJokers)
{
    // C6 takes the place of J0 in the run, which frees the joker. Without the reset below, J0
    // could now be picked up, as a row of TURN_CASES with the same deal shows.
    play(JOKERS({"yes", "repl"}), deal("A3 A4 C6", "C5 J0 C7"));
    context.setTurn(0);
    ASSERT_TRUE(step("hand C6"));
    ASSERT_TRUE(step("onto C5"));
    ASSERT_EQ(referee().freedJokers().size(), 1U);

    referee().resetLoose();
    EXPECT_TRUE(referee().freedJokers().empty());
    // C6 was loose at the start but lies on the table now, while A3 is still in the hand. The new
    // account follows where the cards are at the moment of the reset.
    EXPECT_FALSE(referee().wasLoose(parseCard("C6")));
    EXPECT_TRUE(referee().wasLoose(parseCard("A3")));
    // With the release forgotten, J0 counts as bound again, although C6 still lies in the run.
    EXPECT_FALSE(step("table J0"));
    EXPECT_EQ(message(), MoveMessageId::JOKER_REPLACE_ONLY);
}

TEST_F(PlayerTurnControlTest, ACopyTakesTheWholeAccount)
{
    // With must set there is a must-play answer to carry over, and three draws leave the count of
    // one draw distinct from both none and all.
    play(rules([](Rules& r) {
             r.more = 3;
             r.must = true;
         }),
         deal("A1 A2 A3 A9"));
    context.setTurn(0);
    ASSERT_TRUE(step("stock"));
    ASSERT_TRUE(step("back"));
    ASSERT_TRUE(step("hand A1 A2 A3"));
    ASSERT_TRUE(step("lay"));

    Context copy(context);
    // The cast gives null if the copy holds another kind of turn control, so the assertion has to
    // come before the first use.
    auto* control = dynamic_cast<PlayerTurnControl*>(&copy.turnControl());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->seat(), 0);
    EXPECT_EQ(control->draws(), 1);
    EXPECT_TRUE(control->hasLaid());
    // The answer travels with the copy. A stale one would make the copy ask the oracle again.
    EXPECT_FALSE(control->playableStale());
    EXPECT_EQ(control->looseCards().size(), referee().looseCards().size());
    EXPECT_EQ(copy.turnControl().endState(), TurnControl::IMMEDIATE);
}

// A search that plays on copies of the context meets referees that carry the asking
// referee's stale must-play answer; they must not ask the question again.
TEST_F(PlayerTurnControlTest, TheMustPlaySearchDoesNotAskItself)
{
    // The depth counts searches running inside one another, and the deepest value survives after
    // they have returned.
    int depth = 0;
    int deepest = 0;
    // The function keeps references to both counters, so it may run only while this test body
    // does. It calls what could raise the question again: end state and draw on the copy, a draw
    // on a copy of the copy, and a new turn start there.
    oracle.search = [&depth, &deepest](Context& aCopy) {
        ++depth;
        deepest = std::max(deepest, depth);
        TurnControl& control = aCopy.turnControl();
        control.endState();
        control.mayDraw();
        Context deeper(aCopy);
        deeper.turnControl().mayDraw();
        deeper.setTurn(deeper.turnSeat());
        --depth;
    };
    play(rules([](Rules& r) {
             r.must = true;
             r.more = 3;
         }),
         deal("A1 A2 A5 B9"));
    context.setTurn(0);
    // One question for the turn start, in spite of all the calls made inside the search. The draw
    // then adds exactly one more, with the drawn card D8+ as its extra card.
    EXPECT_EQ(oracle.extraCards.size(), 1U);
    ASSERT_TRUE(step("stock"));
    EXPECT_EQ(oracle.extraCards.size(), 2U);
    EXPECT_EQ(oracle.extraCards.back(), parseCard("D8+"));
    // A value of 0 would mean that the search never ran, and 2 that it had been entered from
    // within itself.
    EXPECT_EQ(deepest, 1);
}

TEST_F(PlayerTurnControlTest, AStaleAnswerIsAskedForOnce)
{
    play(rules([](Rules& r) { r.must = true; }), deal("A1 A2 A5 B9"));
    context.setTurn(0);
    // A referee made without a turn start (as a copy made inside the start's own question).
    PlayerTurnControl fresh(context, 0);
    // Changed only after setTurn, so the context's own referee was answered before. The true below
    // can come only from a question that the fresh referee asks itself.
    oracle.answer = true;
    EXPECT_TRUE(fresh.playableStale());
    EXPECT_TRUE(fresh.mustPlay());
    EXPECT_FALSE(fresh.playableStale());
    // Counted after the first answer, to show that the second mustPlay() uses the remembered one.
    const std::size_t asked = oracle.extraCards.size();
    EXPECT_TRUE(fresh.mustPlay());
    EXPECT_EQ(oracle.extraCards.size(), asked);
}

TEST_F(PlayerTurnControlTest, WithoutAnOracleNobodyMustPlay)
{
    // Has to stand before setTurn, which would otherwise put its question to the fixture's oracle.
    // The hand holds a complete run and must is set, yet without an oracle the turn starts with a
    // plain last draw.
    util::ScopedPort<MustPlayOracle> none(nullptr);
    play(rules([](Rules& r) { r.must = true; }), deal("A1 A2 A3 A9"));
    context.setTurn(0);
    EXPECT_FALSE(referee().mustPlay());
    EXPECT_EQ(context.turnControl().endState(), TurnControl::DRAW_LAST);
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
