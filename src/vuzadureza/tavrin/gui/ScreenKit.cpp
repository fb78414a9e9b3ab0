/*
 * Supplies screens with a title margin, a picture source and a default game type taken from the
 * application's objects. The functions keep no state between calls.
 */
#include "vuzadureza/tavrin/gui/ScreenKit.h"

#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"

namespace vuzadureza::tavrin::gui {

double ScreenKit::titleMargin(const rummi::Rummi& aRummi)
{
    return aRummi.safeMargins() ? aRummi.notchMargin() : 0;
}

ScreenKit::PictureSource ScreenKit::pictures(const rummi::Rummi& aRummi)
{
    // The returned function captures this pointer, not a copy of the asset manager, so it must not
    // be called after the manager is gone.
    const rummi::AssetManager* assets = &aRummi.assets();
    return [assets](std::string_view aName) { return assets->copyImage(aName); };
}

std::shared_ptr<const rummi::GameType> ScreenKit::defaultGameType(const rummi::GameTypes& aGameTypes)
{
    if (std::shared_ptr<const rummi::GameType> found = aGameTypes.get(rummi::Table::DEFAULT_GAME))
    {
        return found;
    }
    // The substitute is not entered in the registry, so each call that finds none makes a separate
    // object; compare game types by name, not by pointer.
    auto made = std::make_shared<rummi::GameType>();
    made->setName(std::string(rummi::Table::DEFAULT_GAME));
    made->setBuiltin(true);
    return made;
}

} // namespace vuzadureza::tavrin::gui
