#pragma once

#include "platform/picture/Picture.h"

#include <functional>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::rummi {
class GameType;
class GameTypes;
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// What the screens of this folder take from the running application in the same way.
struct ScreenKit
{
    // The picture of an asset name: a new picture object, empty when there is none.
    using PictureSource = std::function<platform::Picture(std::string_view aName)>;

    // The room kept above a title bar: the notch margin while safe margins are on, else none.
    static double titleMargin(const rummi::Rummi& aRummi);
    // Copies of the asset manager's pictures.
    static PictureSource pictures(const rummi::Rummi& aRummi);
    // The default game type; its default rules under its name when the registry lacks it.
    static std::shared_ptr<const rummi::GameType> defaultGameType(const rummi::GameTypes& aGameTypes);
};

} // namespace vuzadureza::tavrin::gui
