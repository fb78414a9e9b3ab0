#pragma once

#include "vuzadureza/tavrin/theme/ThemeHost.h"

namespace vuzadureza::tavrin::rummi {
class Rummi;
}

namespace vuzadureza::tavrin::theme {

// The theme's host in the running game: the application's settings, asset
// manager, picture catalogue, game view and start-up gate.
class AppThemeHost final : public ThemeHost
{
public:
    explicit AppThemeHost(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    std::string themeName() const override;
    bool soundOn() const override;
    const platform::Picture* picture(std::string_view aName) const override;
    const platform::Sound* sound(std::string_view aName) const override;
    std::vector<std::string> catalogueNames() const override;
    void loadPicture(const std::string& aName, Loaded aLoaded) override;
    void loadThumbnail(const std::string& aName, Loaded aLoaded) override;
    void fitScene() override;
    void backgroundReady() override;
    util::zarvogui::Scheduler& scheduler() override;

private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::theme
