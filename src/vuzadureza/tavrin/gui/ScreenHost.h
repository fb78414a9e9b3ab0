#pragma once

#include "platform/picture/Picture.h"

#include <memory>

#include <string>
#include <string_view>

namespace platform {
class Node;
}
namespace vuzadureza::tavrin::rummi {
class CardSets;
class Settings;
class Strings;
}
namespace vuzadureza::tavrin::theme {
class Theme;
}

namespace vuzadureza::tavrin::gui {

// Facts about the running system, read anew each time they are asked for.
struct SystemFacts
{
    std::string osName;
    std::string architecture;
    int screenWidth = 0;
    int screenHeight = 0;
    double dpi = 96;
    std::string runtimeMaker;
    std::string runtimeVersion;
};

// What the help screen, the about box, the settings screen and the pickers need
// of the application: the settings and languages, the device, the loaded
// pictures, the store file, the first-run tips, the hand, the card-design
// registry and the theme. RummiScreenHost answers with the running game's
// services; tests give a fake.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;

    virtual rummi::Settings& settings() = 0;
    virtual rummi::Strings& strings() = 0;
    virtual rummi::CardSets& cardSets() = 0;
    // The theme whose backgrounds the theme picker offers; null without one.
    virtual theme::Theme* theme() = 0;

    // A desktop computer (not a phone or tablet).
    virtual bool desktop() const = 0;
    // The system reports a touch screen operated by fingers (touch pads do not count).
    virtual bool fingerTouchScreen() const = 0;
    virtual SystemFacts systemFacts() const = 0;

    // A new picture sharing the loaded asset of that name; empty when it is not loaded.
    virtual platform::Picture picture(std::string_view aName) const = 0;

    // Writes the store file now.
    virtual void saveStore() = 0;
    // Some first-run tip has been shown; resetTips clears every shown-tip bit.
    virtual bool anyTipShown() const = 0;
    virtual void resetTips() = 0;
    // The player's hand takes the hand-order setting at once.
    virtual void applyHandSort() = 0;
};

// The title bar's margin of the screens here: the running application's notch
// margin while the safe-margins setting is on, else 0.
double titleMargin(ScreenHost& aHost);
// The running application's layout width in pixels (0 without one).
double applicationLayoutWidth();
// A preview that shows something: not null, and of some width and height.
bool showsPicture(const std::shared_ptr<platform::Node>& aPreview);

} // namespace vuzadureza::tavrin::gui
