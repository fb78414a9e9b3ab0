#pragma once

#include <string>

namespace vuzadureza::tavrin::rummi {
class FrameReport;
class Rummi;
}

namespace vuzadureza {

// The game's lines of the frame report: the state of the live game (running, the seat in turn,
// whether the player may act, what is queued or flying, undo and redo), every seat's hand, the
// table's melds, the stock and the spare slots as card codes, and each card view on the stage
// with its place, its stage rectangle and its hint glow (in hundredths, -1 for none).
class ProgramReport
{
public:
    // Adds the game's section to aReport.
    static void attach(tavrin::rummi::FrameReport& aReport, tavrin::rummi::Rummi& aRummi);
    // The game's lines as the section writes them.
    static void write(std::string& aOut, tavrin::rummi::Rummi& aRummi);
};

} // namespace vuzadureza
