// A saved game comes from the store file: reading it must never crash, and must
// either refuse the text with a ReadError or give values within their bounds that
// write out and read back the same.
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vuzadureza::tavrin;

// Bytes go through two stages, text to entity and entity to saved game, and each stage may refuse
// only with its own exception type. Any other exception escapes and ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    util::Entity entity;
    try
    {
        entity = util::Entity(text);
    }
    catch (const util::Entity::ParseError&)
    {
        return 0;
    }
    // Declared outside the try because the second read below uses the same context.
    context::Context context;
    context::SavedGame read;
    try
    {
        read = context::SavedGame::read(entity, context);
    }
    catch (const position::ReadError&)
    {
        return 0;
    }
    (void)context::GameContext::savedGameScore(entity);
    // Returning inside this branch keeps a game that is not running away from the code below,
    // which dereferences the position.
    if (!read.running)
    {
        if (read.nextStartSeat < 0 || read.nextStartSeat > 3)
        {
            std::abort();
        }
        return 0;
    }
    // The hand order must have an even length: 0 or 4 entries pass, 5 abort.
    if (read.turnSeat < 0 || read.turnSeat > 3 || read.hintPenalty < 0 || read.handOrder.size() % 2 != 0)
    {
        std::abort();
    }
    // Both bounds are inclusive, so a column equal to MAX_GRID_CELL passes and one more aborts.
    for (const auto& entry : read.layout)
    {
        if (entry.card == nullptr || entry.cell.column < 0 || entry.cell.row < 0 ||
            entry.cell.column > context::SavedGame::MAX_GRID_CELL || entry.cell.row > context::SavedGame::MAX_GRID_CELL)
        {
            std::abort();
        }
    }
    const util::Entity written = context::SavedGame::ofRunning(read.turnSeat, *read.position, read.layout,
                                                               read.handOrder, read.hintPenalty);
    // No try here: text written from an accepted game must be readable, so a refusal counts as a
    // failure.
    const context::SavedGame again = context::SavedGame::read(util::Entity(written.serialize()), context);
    // The running flag is tested first, so the position is reached only for a running game.
    if (!again.running || again.turnSeat != read.turnSeat || again.layout != read.layout ||
        again.handOrder != read.handOrder || again.hintPenalty != read.hintPenalty ||
        !again.position->sameAs(*read.position))
    {
        std::abort();
    }
    return 0;
}
