/*
 * Opens the popups over the game and supplies them with values and callbacks from the DialogHost
 * it owns. Most calls leave nothing behind, but the update offer and the rating prompt live on as
 * members. Until createRatingPrompt has run with a store present, checkRating and countRating do
 * nothing.
 */
#include "vuzadureza/tavrin/gui/GameDialogs.h"

#include "vuzadureza/tavrin/gui/GameOverPanel.h"
#include "vuzadureza/tavrin/gui/TimeUpPanel.h"
#include "vuzadureza/tavrin/rummi/ErrorReport.h"
#include "vuzadureza/tavrin/rummi/FinalRoundNotice.h"
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"
#include "vuzadureza/tavrin/rummi/UpgradeNotice.h"

namespace vuzadureza::tavrin::gui {

GameDialogs::GameDialogs(std::unique_ptr<DialogHost> aHost) : mHost(std::move(aHost)) {}

// Defined here because the header only declares RatingPrompt, and destroying its unique_ptr needs
// the full type. mHost is the first member and so is destroyed last, after the prompt that uses
// it.
GameDialogs::~GameDialogs() = default;

void GameDialogs::show(int aEndState, std::function<void()> aDone)
{
    TimeUpPanel::open(aEndState, std::move(aDone));
}

void GameDialogs::showUpgradeNotice(std::function<void()> aThen)
{
    rummi::UpgradeNotice::show(mHost->icon(), std::move(aThen));
}

void GameDialogs::showFinalRoundNotice()
{
    rummi::FinalRoundNotice::show();
}

bool GameDialogs::checkUpdate()
{
    // The callback captures the plain host pointer, which is valid only as long as this object
    // lives.
    DialogHost* host = mHost.get();
    return mUpdateOffer.check({mHost->version(), mHost->latestVersion(), mHost->downloadUrl(), mHost->storage(),
                               [host](const std::string& aUrl) { host->openPage(aUrl); }});
}

void GameDialogs::reportError(const std::string& aError, const std::string& aDiagnostic)
{
    std::optional<std::string> extra;
    // An empty diagnostic becomes an absent one, so the report need not treat an empty text as
    // content.
    if (!aDiagnostic.empty())
    {
        extra = aDiagnostic;
    }
    rummi::ErrorReport::show(aError, extra,
                             {mHost->version(), mHost->systemName(), mHost->errorReportUrl(), mHost->http()});
}

void GameDialogs::openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                              std::function<void()> aMainMenu)
{
    // The panel's callbacks hold this pointer without owning it, so they must not run after this
    // object is gone.
    DialogHost* host = mHost.get();
    GameOverPanel::open(aResults,
                        {[host](const platform::Point& aPoint) { return host->clickOpponent(aPoint); },
                         [host] { host->showTableOverview(); }},
                        std::move(aNextGame), std::move(aMainMenu));
}

void GameDialogs::createRatingPrompt()
{
    rummi::Storage* storage = mHost->storage();
    // A repeated call keeps the existing prompt and whatever state it holds.
    if (storage == nullptr || mRatingPrompt)
    {
        return;
    }
    DialogHost* host = mHost.get();
    // Copied into the callback, so the page opened later is the one known now; without an address
    // the callback does nothing.
    const std::optional<std::string> rateUrl = mHost->rateUrl();
    mRatingPrompt = std::make_unique<rummi::RatingPrompt>(
        *storage, rummi::RatingPrompt::Options{mHost->version(), rateUrl, mHost->rateTestUrl(), mHost->http(),
                                               [host, rateUrl] {
                                                   if (rateUrl)
                                                   {
                                                       host->openPage(*rateUrl);
                                                   }
                                               }});
}

void GameDialogs::checkRating()
{
    if (mRatingPrompt)
    {
        mRatingPrompt->check();
    }
}

void GameDialogs::countRating(bool aWon)
{
    if (mRatingPrompt)
    {
        mRatingPrompt->count(aWon);
    }
}

} // namespace vuzadureza::tavrin::gui
