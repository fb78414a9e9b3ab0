#pragma once

#include "vuzadureza/tavrin/rummi/ThemeService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Container;
class Node;
class PictureNode;
}
namespace vuzadureza::tavrin::util::zarvogui {
class TextImage;
}

namespace vuzadureza::tavrin::theme {

class ThemeHost;
class TurnHighlight;

// The one drawing and sound service of the game scene: the backdrops of the scene,
// the table, the hand, the panels and the card slots, the turn highlight, the trade
// marker, the style of the panel labels, the game's sounds by role, and the table
// background that the theme setting names. The base draws and plays nothing;
// DefaultTheme is the theme of the game.
class Theme : public rummi::ThemeService
{
public:
    // Sound names of the shipped assets.
    static constexpr std::string_view TURN = "sound-turn";
    static constexpr std::string_view SOUND_WON = "sound-won";
    static constexpr std::string_view SOUND_LOST = "sound-lost";
    static constexpr std::string_view INVALID = "sound-invalid";
    // The first built-in background, and the default of the theme setting.
    static constexpr std::string_view DEFAULT_BACKGROUND = "table01";

    // A preview's id and picture; an empty container when no picture came.
    using Preview = std::function<void(int aId, std::shared_ptr<platform::Node> aPreview)>;

    explicit Theme(ThemeHost& aHost);
    // A theme that owns its host.
    explicit Theme(std::unique_ptr<ThemeHost> aHost);
    ~Theme() override;
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    // The theme of the game; the type is not used.
    static std::unique_ptr<Theme> create(int aType, ThemeHost& aHost);
    static std::unique_ptr<Theme> create(int aType, std::unique_ptr<ThemeHost> aHost);

    virtual std::vector<std::string> backgroundNames() const;
    virtual std::shared_ptr<platform::Node> sceneBackground(int aWidth, int aHeight);
    // Loads the background that the theme setting names and makes it current.
    void apply() override;
    virtual std::shared_ptr<platform::Node> tableBackground(int aWidth, int aHeight);
    // The current background's mean colour, 0xRRGGBB; -1 until known.
    virtual int tableColour() const;
    virtual void loadPreview(const std::string& aName, int aWidth, int aHeight, Preview aPreview, int aId);
    virtual std::shared_ptr<platform::Container> handBackground(int aWidth, int aHeight);
    virtual std::shared_ptr<platform::Container> panelBackground(int aWidth, int aHeight);
    virtual std::shared_ptr<platform::Node> areaBackground(int aWidth, int aHeight);
    virtual std::shared_ptr<TurnHighlight> turnHighlight();
    virtual std::shared_ptr<platform::PictureNode> tradeMark();
    virtual std::shared_ptr<util::zarvogui::TextImage> labelFormat();

    // Plays a sound of the assets once, when it is there and sounds are on: the
    // channel it plays on, or none.
    std::optional<int> playSound(std::string_view aName);
    // A 100 × 100 square of black at alpha 0.2, for the caller to scale to a slot.
    std::shared_ptr<platform::Node> slotBackground();

    // The application's sound roles.
    void play(rummi::ThemeSound aSound) override;

protected:
    ThemeHost& host() const { return mHost; }

private:
    std::unique_ptr<ThemeHost> mOwnedHost;
    ThemeHost& mHost;
};

} // namespace vuzadureza::tavrin::theme
