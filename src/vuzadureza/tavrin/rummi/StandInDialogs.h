#pragma once

#include "vuzadureza/tavrin/rummi/Dialogs.h"

namespace vuzadureza::tavrin::rummi {

// The dialogs of tests that run the application without the real ones:
// notices and reports only log; the upgrade notice goes straight on to what
// follows it; no update is offered and no rating prompt is made; the time-up
// and results dialogs press their button at once.
class StandInDialogs final : public Dialogs
{
public:
    void show(int aEndState, std::function<void()> aDone) override;
    void showUpgradeNotice(std::function<void()> aThen) override;
    void showFinalRoundNotice() override;
    bool checkUpdate() override { return false; }
    void reportError(const std::string& aError, const std::string& aDiagnostic) override;
    void openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                     std::function<void()> aMainMenu) override;
    void createRatingPrompt() override {}

    int upgradeNotices = 0;
};

} // namespace vuzadureza::tavrin::rummi
