/*
 * Replaces dialogs with log lines and runs the continuation itself. The callbacks run before the
 * method returns, so the caller's next step happens inside its own call, and they must not be
 * empty.
 */
#include "vuzadureza/tavrin/rummi/StandInDialogs.h"

#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::rummi {

void StandInDialogs::show(int aEndState, std::function<void()> aDone)
{
    util::Log::info("the turn's time is up (end state " + std::to_string(aEndState) + ")");
    aDone();
}

void StandInDialogs::showUpgradeNotice(std::function<void()> aThen)
{
    // Counted before the continuation, which can already see the new total.
    ++upgradeNotices;
    util::Log::info("upgrade notice: the tables of the old version were not carried over");
    aThen();
}

void StandInDialogs::showFinalRoundNotice()
{
    util::Log::info("final round notice");
}

void StandInDialogs::reportError(const std::string& aError, const std::string& aDiagnostic)
{
    util::Log::warning("error report: " + aError + "\n" + aDiagnostic);
}

// Goes on to the next game whether won or lost; the main menu callback is never run.
void StandInDialogs::openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                                 std::function<void()> /*aMainMenu*/)
{
    util::Log::info(std::string("game over: ") + (aResults.won ? "won" : "lost"));
    aNextGame();
}

} // namespace vuzadureza::tavrin::rummi
