#pragma once

#include "vuzadureza/tavrin/context/LiveHost.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"

#include <functional>
#include <string>

namespace vuzadureza::tavrin::rummi {

// The panels that pop up over the game: the time-up dialog, the results of a
// game, the upgrade and final-round notices, the update offer and the error
// report. The dialogs implement it.
class Dialogs : public context::TimeUpDialog
{
public:
    // The notice after an upgrade from an old store; aThen runs once it is closed.
    virtual void showUpgradeNotice(std::function<void()> aThen) = 0;
    virtual void showFinalRoundNotice() = 0;
    // Offers a newer version when one is known; answers whether it did.
    virtual bool checkUpdate() = 0;
    virtual void reportError(const std::string& aError, const std::string& aDiagnostic) = 0;
    virtual void openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                             std::function<void()> aMainMenu) = 0;
    // The rating prompt is made when the start-up gate opens (none without one).
    virtual void createRatingPrompt() = 0;
    // Shows the rating prompt when it is due (after the gate opens and after each activation).
    virtual void checkRating() {}
    // After a finished game: lowers the rating prompt's countdown.
    virtual void countRating(bool /*aWon*/) {}
};

} // namespace vuzadureza::tavrin::rummi
