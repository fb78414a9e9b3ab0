#pragma once

#include "vuzadureza/tavrin/gui/DialogHost.h"
#include "vuzadureza/tavrin/rummi/Dialogs.h"
#include "vuzadureza/tavrin/rummi/UpdateOffer.h"

#include <memory>

namespace vuzadureza::tavrin::rummi {
class RatingPrompt;
}

namespace vuzadureza::tavrin::gui {

// The panels that pop up over the game, as the application and the live
// context ask for them: the time-up dialog, the results of a game, the upgrade
// and final-round notices, the update offer, the error report and the rating
// prompt, each a modal popup centred on the stage.
class GameDialogs final : public rummi::Dialogs
{
public:
    explicit GameDialogs(std::unique_ptr<DialogHost> aHost);
    ~GameDialogs() override;

    void show(int aEndState, std::function<void()> aDone) override;
    void showUpgradeNotice(std::function<void()> aThen) override;
    void showFinalRoundNotice() override;
    bool checkUpdate() override;
    void reportError(const std::string& aError, const std::string& aDiagnostic) override;
    void openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                     std::function<void()> aMainMenu) override;
    void createRatingPrompt() override;
    void checkRating() override;
    void countRating(bool aWon) override;

    // Null until the start-up gate has opened, and without a store.
    rummi::RatingPrompt* ratingPrompt() const { return mRatingPrompt.get(); }
    const rummi::UpdateOffer& updateOffer() const { return mUpdateOffer; }
    DialogHost& host() const { return *mHost; }

private:
    std::unique_ptr<DialogHost> mHost;
    std::unique_ptr<rummi::RatingPrompt> mRatingPrompt;
    rummi::UpdateOffer mUpdateOffer;
};

} // namespace vuzadureza::tavrin::gui
