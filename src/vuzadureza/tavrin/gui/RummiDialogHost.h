#pragma once

#include "platform/http/Http.h"
#include "vuzadureza/tavrin/gui/DialogHost.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

namespace vuzadureza::tavrin::rummi {
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// The dialogs' host in the running game: the application's store file and
// platform adaptor, the installed adaptor's configured services, and a web
// client of the dialogs' own, polled once per frame. The scene's opponent
// panels and table overview are not reached yet: presses pass no panel and
// the overview only logs.
class RummiDialogHost final : public DialogHost
{
public:
    explicit RummiDialogHost(rummi::Rummi& aRummi);
    ~RummiDialogHost() override;

    rummi::Storage* storage() override;
    platform::Http* http() override { return &mHttp; }
    std::string version() const override;
    std::string systemName() const override;
    std::optional<std::string> rateUrl() const override;
    std::optional<std::string> downloadUrl() const override;
    std::string rateTestUrl() const override;
    std::string errorReportUrl() const override;
    std::string latestVersion() const override { return {}; }
    void openPage(const std::string& aUrl) override;
    platform::Picture icon() const override;
    bool clickOpponent(const platform::Point& aStagePoint) override;
    void showTableOverview() override;

private:
    rummi::Rummi& mRummi;
    platform::Http mHttp;
    util::zarvogui::SchedulerFrameListener mPoll{[this](double) { mHttp.poll(); }};
};

} // namespace vuzadureza::tavrin::gui
