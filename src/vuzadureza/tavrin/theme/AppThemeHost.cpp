/*
 * Forwards the theme's requests to the parts of the running application and keeps no values of its
 * own, so each answer reflects the state at the time of the call.
 */
#include "vuzadureza/tavrin/theme/AppThemeHost.h"

#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"

namespace vuzadureza::tavrin::theme {

std::string AppThemeHost::themeName() const
{
    return mRummi.settings().themeName();
}

bool AppThemeHost::soundOn() const
{
    return mRummi.settings().sound();
}

const platform::Picture* AppThemeHost::picture(std::string_view aName) const
{
    // The pointer goes to the theme unchecked; DefaultTheme tests it for null and for an empty
    // picture before drawing.
    return mRummi.assets().getImage(aName);
}

const platform::Sound* AppThemeHost::sound(std::string_view aName) const
{
    return mRummi.assets().getSound(aName);
}

std::vector<std::string> AppThemeHost::catalogueNames() const
{
    return mRummi.pictures().getNames();
}

void AppThemeHost::loadPicture(const std::string& aName, Loaded aLoaded)
{
    mRummi.pictures().loadPicture(aName, std::move(aLoaded));
}

void AppThemeHost::loadThumbnail(const std::string& aName, Loaded aLoaded)
{
    mRummi.pictures().loadThumbnail(aName, std::move(aLoaded));
}

void AppThemeHost::fitScene()
{
    mRummi.gameView().fitScene();
}

void AppThemeHost::backgroundReady()
{
    // DefaultTheme gets here after each completed apply, so the mark can be set again long after
    // the start.
    mRummi.markReady(rummi::Rummi::READY_THEME);
}

util::zarvogui::Scheduler& AppThemeHost::scheduler()
{
    return mRummi.gameView().currentScheduler();
}

} // namespace vuzadureza::tavrin::theme
