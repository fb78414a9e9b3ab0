#pragma once

#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <memory>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::context {

class Context;

// The game in progress as a table keeps it: while a game runs, the seat whose
// turn was starting, the position at that moment, the table layout, the hand order
// and the hint penalty; between games, the seat that starts the next one. It is
// written at the start of every turn and at the end of every game, so a resumed
// game restarts the interrupted turn from its beginning.
//
// A saved game comes from the store file and so is outside input: read checks
// every value and throws position::ReadError for anything out of range, so that
// a damaged save is given up as a whole rather than half restored. A save that
// reads but cannot be played on (checkPlayable) is refused the same way.
struct SavedGame
{
    // The keys of the entity.
    static constexpr std::string_view RUNNING_KEY = "running";
    static constexpr std::string_view TURN_KEY = "turn";
    static constexpr std::string_view POSITION_KEY = "position";
    static constexpr std::string_view LAYOUT_KEY = "layout";
    static constexpr std::string_view HAND_KEY = "hand";
    static constexpr std::string_view HINT_KEY = "hint";
    static constexpr std::string_view NEXT_KEY = "next";
    // The hand order's item for an empty place.
    static constexpr std::string_view GAP = "--";
    // Bounds of what a sound save can hold: grid cells, hand places, hint penalty.
    static constexpr int MAX_GRID_CELL = 1000;
    static constexpr std::size_t MAX_HAND_PLACES = 256;
    static constexpr int MAX_HINT_PENALTY = 1000000;

    bool running = false;
    int turnSeat = -1;
    // Bound to the context given to read; nullptr when not running.
    std::unique_ptr<position::Position> position;
    LiveScene::TableLayout layout;
    std::string handOrder;
    int hintPenalty = 0;
    int nextStartSeat = 0;

    // The entity of a running game.
    static util::Entity ofRunning(int aTurnSeat, const position::Position& aPosition,
                                const LiveScene::TableLayout& aLayout, std::string_view aHandOrder,
                                int aHintPenalty);
    // The entity between two games.
    static util::Entity ofNextGame(int aNextStartSeat);

    // Reads and checks a saved game; the position is bound to aContext. Absent
    // entries read as their defaults; the layout's incomplete last group is ignored.
    static SavedGame read(const util::Entity& aEntity, Context& aContext);
    // Checks a hand order text: two-character items, each a card code or GAP,
    // no card twice. Throws position::ReadError.
    static void checkHandOrder(std::string_view aOrder);
    // Checks that a running game's position can be played on from its turn start:
    // every table meld holds at least 3 cards, and the hands, the table, the spare
    // slots and the stock together hold the deck of the position's game type, each
    // card once. Throws position::ReadError naming what is wrong.
    static void checkPlayable(const position::Position& aPosition);
};

} // namespace vuzadureza::tavrin::context
