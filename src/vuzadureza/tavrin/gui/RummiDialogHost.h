#pragma once

#include "vuzadureza/tavrin/gui/DialogHost.h"

namespace vuzadureza::tavrin::rummi {
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// The dialogs' host in the running game: the application's store file, web
// client and backend, the installed platform adaptor with its configured
// services, and the game scene's opponent panels and table overview.
class RummiDialogHost final : public DialogHost
{
public:
    explicit RummiDialogHost(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    rummi::Storage* storage() override;
    platform::Http* http() override;
    std::string version() const override;
    std::string systemName() const override;
    std::optional<std::string> rateUrl() const override;
    std::optional<std::string> downloadUrl() const override;
    std::string rateTestUrl() const override;
    std::string errorReportUrl() const override;
    std::string latestVersion() const override;
    void openPage(const std::string& aUrl) override;
    platform::Picture icon() const override;
    bool clickOpponent(const platform::Point& aStagePoint) override;
    void showTableOverview() override;

private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::gui
