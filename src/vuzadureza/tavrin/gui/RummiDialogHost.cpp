/*
 * Answers the dialogs' questions by passing each call on to the running application, the installed
 * platform adaptor or static system helpers. Nothing is cached, so an answer reflects the state at
 * the time of the call. The adaptor, its services and the game scene may each be absent; the
 * answer is then an empty optional, an empty string, false or no action. The host keeps a plain
 * reference to the application, which must outlive it.
 */
#include "vuzadureza/tavrin/gui/RummiDialogHost.h"

#include "platform/system/LinkOpener.h"
#include "platform/system/SystemInfo.h"
#include "vuzadureza/DesktopPlatform.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"
#include "vuzadureza/tavrin/rummi/AppBackend.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/TableView.h"

namespace vuzadureza::tavrin::gui {

namespace {

// The configured services of the installed desktop adaptor, or none.
const ServiceConfig* services()
{
    // A dynamic_cast of null gives null, so the one test below covers both a missing adaptor and
    // one that is not a DesktopPlatform.
    const auto* desktop = dynamic_cast<const DesktopPlatform*>(Platform::platform());
    return desktop != nullptr ? &desktop->services() : nullptr;
}

} // namespace

rummi::Storage* RummiDialogHost::storage()
{
    // Points at the application's own object, which stays its property: callers must not delete it
    // or keep it longer than the application.
    return &mRummi.storage();
}

platform::Http* RummiDialogHost::http()
{
    return &mRummi.http();
}

std::string RummiDialogHost::latestVersion() const
{
    return mRummi.backend().latestVersion();
}

std::string RummiDialogHost::version() const
{
    return std::string(Version::VERSION);
}

std::string RummiDialogHost::systemName() const
{
    return platform::SystemInfo::osName();
}

std::optional<std::string> RummiDialogHost::rateUrl() const
{
    const Platform* adaptor = Platform::platform();
    // A missing adaptor and an adaptor without such an address look the same to the caller.
    return adaptor != nullptr ? adaptor->rateUrl() : std::nullopt;
}

std::optional<std::string> RummiDialogHost::downloadUrl() const
{
    const Platform* adaptor = Platform::platform();
    return adaptor != nullptr ? adaptor->downloadUrl() : std::nullopt;
}

std::string RummiDialogHost::rateTestUrl() const
{
    const ServiceConfig* configured = services();
    // An empty string stands for "no services", so callers have to test for it before using the
    // result.
    return configured != nullptr ? configured->rateTestUrl() : std::string();
}

std::string RummiDialogHost::errorReportUrl() const
{
    const ServiceConfig* configured = services();
    return configured != nullptr ? configured->errorReportUrl() : std::string();
}

void RummiDialogHost::openPage(const std::string& aUrl)
{
    platform::LinkOpener::open(aUrl);
}

platform::Picture RummiDialogHost::icon() const
{
    return mRummi.assets().copyImage(rummi::Rummi::ICON_NAME);
}

bool RummiDialogHost::clickOpponent(const platform::Point& aStagePoint)
{
    scene::GameScene* shown = gameSceneOf(mRummi);
    // The scene is asked only when there is one; without it the click counts as not taken.
    return shown != nullptr && shown->clickOpponent(aStagePoint.x, aStagePoint.y);
}

void RummiDialogHost::showTableOverview()
{
    if (scene::GameScene* shown = gameSceneOf(mRummi))
    {
        shown->table().showOverview();
    }
}

} // namespace vuzadureza::tavrin::gui
