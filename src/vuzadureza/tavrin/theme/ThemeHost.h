#pragma once

#include "platform/picture/Picture.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sound;
}
namespace vuzadureza::tavrin::util::zarvogui {
class Scheduler;
}

namespace vuzadureza::tavrin::theme {

// What the theme needs of the application: the theme and sound settings, the
// loaded pictures and sounds, the picture catalogue, the game view (to fit the
// scene again and to pulse the turn highlight) and the start-up gate. The
// application implements it on its services; tests give a fake.
class ThemeHost
{
public:
    // A catalogue picture, or none when it can be neither read nor downloaded.
    using Loaded = std::function<void(std::optional<platform::Picture>)>;

    virtual ~ThemeHost() = default;

    // The name of the table background that the settings hold.
    virtual std::string themeName() const = 0;
    virtual bool soundOn() const = 0;

    // The loaded picture or sound of an asset name, or null.
    virtual const platform::Picture* picture(std::string_view aName) const = 0;
    virtual const platform::Sound* sound(std::string_view aName) const = 0;

    // The picture catalogue: its names, and a picture or its thumbnail, delivered
    // later (never within the call), once per request.
    virtual std::vector<std::string> catalogueNames() const = 0;
    virtual void loadPicture(const std::string& aName, Loaded aLoaded) = 0;
    virtual void loadThumbnail(const std::string& aName, Loaded aLoaded) = 0;

    // Every scene part draws its backdrop again at its size.
    virtual void fitScene() = 0;
    // The start-up gate's theme part: the table background is ready.
    virtual void backgroundReady() = 0;
    // The game view's current scheduler, whose frames pulse the turn highlight.
    virtual util::zarvogui::Scheduler& scheduler() = 0;
};

} // namespace vuzadureza::tavrin::theme
