#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Popup;
}

namespace vuzadureza::tavrin::rummi {

class Storage;

// The offer of a newer version at start: shown when the remote configuration
// knows a newer version than the running one and the platform has a download
// page, unless the player chose "later" less than a day ago. Its later button
// keeps that choice in the store file at once.
class UpdateOffer
{
public:
    // The postponement: a system time in milliseconds under this name.
    static constexpr std::string_view POSTPONED_NAME = "updateLater";
    static constexpr std::int64_t POSTPONE_MILLIS = 86'400'000;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xFCF7D6;
    static constexpr double TEXT_SIZE = 1.5;

    struct Options
    {
        std::string running;
        // The newest version the remote configuration knows; empty when none.
        std::string newest;
        std::optional<std::string> downloadUrl;
        // Keeps the postponement; none keeps nothing.
        Storage* storage = nullptr;
        // Opens a web page in the system's browser.
        std::function<void(const std::string&)> openPage;
    };

    // The first three parts of a version text as whole numbers (a missing or
    // empty part counts 0); a text with a part among them that is not a whole
    // number counts as 0.0.0.
    static std::array<long long, 3> parts(std::string_view aVersion);
    static bool newer(std::string_view aNewest, std::string_view aRunning);

    // Shows the offer when one is due; true when it is shown or postponed.
    bool check(Options aOptions);

    std::shared_ptr<util::zarvogui::Popup> popup() const { return mPopup.lock(); }

private:
    void show();
    void later();

    Options mOptions;
    std::weak_ptr<util::zarvogui::Popup> mPopup;
    // A press on a panel that outlives the offer finds it gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vuzadureza::tavrin::rummi
