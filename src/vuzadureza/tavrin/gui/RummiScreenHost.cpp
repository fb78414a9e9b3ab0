/*
 * Gives the screens access to the running application through one stored reference, adding system
 * data from the platform helpers. Apart from that reference the host has no state, so several
 * hosts for one application can exist side by side. References handed out belong to the
 * application and are valid no longer than it is. Changes made through them act on the live
 * objects at once, while saveStore() is a separate call.
 */
#include "vuzadureza/tavrin/gui/RummiScreenHost.h"

#include "platform/system/SystemInfo.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/TipQueue.h"
#include "vuzadureza/tavrin/theme/Theme.h"

#include <cmath>

namespace vuzadureza::tavrin::gui {

std::shared_ptr<ScreenHost> RummiScreenHost::current()
{
    // The instance is dereferenced without a test, so this may be called only while the
    // application exists. Each call makes a new host.
    return std::make_shared<RummiScreenHost>(*rummi::Rummi::instance());
}

rummi::Settings& RummiScreenHost::settings()
{
    return mRummi.settings();
}

rummi::Strings& RummiScreenHost::strings()
{
    return mRummi.strings();
}

rummi::CardSets& RummiScreenHost::cardSets()
{
    return mRummi.cardSets();
}

theme::Theme* RummiScreenHost::theme()
{
    // Null comes back both when the application has no theme and when its theme is of another
    // type, so callers must test the result.
    return dynamic_cast<theme::Theme*>(mRummi.theme());
}

bool RummiScreenHost::desktop() const
{
    const Platform* adaptor = Platform::platform();
    // Without an adaptor the device counts as a desktop, which for instance keeps the safe-margins
    // row out of the settings screen.
    return adaptor == nullptr || adaptor->isDesktop();
}

bool RummiScreenHost::fingerTouchScreen() const
{
    return platform::SystemInfo::touchScreen();
}

SystemFacts RummiScreenHost::systemFacts() const
{
    SystemFacts facts;
    facts.osName = platform::SystemInfo::osName();
    facts.architecture = platform::SystemInfo::architecture();
    // Size and resolution are taken together from one source: the system's screen when it reports
    // one, else the application's display.
    if (const auto screen = platform::SystemInfo::screen())
    {
        facts.screenWidth = screen->width;
        facts.screenHeight = screen->height;
        facts.dpi = screen->dpi;
    }
    else
    {
        // Rounds to the nearest pixel: 1079.6 becomes 1080, where a bare cast would cut it to
        // 1079.
        facts.screenWidth = static_cast<int>(std::lround(mRummi.displayWidth()));
        facts.screenHeight = static_cast<int>(std::lround(mRummi.displayHeight()));
        facts.dpi = mRummi.screenDPI();
    }
    facts.runtimeMaker = platform::SystemInfo::runtimeMaker();
    facts.runtimeVersion = platform::SystemInfo::runtimeVersion();
    return facts;
}

platform::Picture RummiScreenHost::picture(std::string_view aName) const
{
    return mRummi.assets().copyImage(aName);
}

void RummiScreenHost::saveStore()
{
    mRummi.storage().save();
}

bool RummiScreenHost::anyTipShown() const
{
    return mRummi.tips().anyShown();
}

void RummiScreenHost::resetTips()
{
    mRummi.tips().reset();
}

void RummiScreenHost::applyHandSort()
{
    mRummi.scene().applyHandSort();
}

} // namespace vuzadureza::tavrin::gui
