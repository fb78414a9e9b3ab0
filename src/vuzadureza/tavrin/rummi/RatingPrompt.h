#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Http;
}
namespace vuzadureza::tavrin::util::zarvogui {
class Popup;
}

namespace vuzadureza::tavrin::rummi {

class Storage;

// Asks the player once per version of the game, after enough finished games,
// to rate it on the platform's rating page. A countdown kept in the store file
// with the version it counts for: above 0 the games still to play (a win counts
// three, a loss one), 0 due, -1 shown for this version. A due prompt shows at
// the next check, once a GET of the test address has answered (the network is
// reachable), or at once when no test address is configured. Without a rating
// page nothing is lowered, requested or shown.
class RatingPrompt
{
public:
    static constexpr int START_COUNT = 50;
    static constexpr int WIN_STEP = 3;
    static constexpr int LOSS_STEP = 1;
    static constexpr int SHOWN = -1;
    static constexpr std::uint32_t RATE_COLOUR = 0xE84B00;
    static constexpr std::uint32_t DECLINE_COLOUR = 0x3E3E3E;
    static constexpr std::uint32_t FRAME_COLOUR = 0xA63600;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xFFC2A6;
    static constexpr std::uint32_t CAPTION_COLOUR = 0x000000;
    static constexpr double TEXT_SIZE = 1.5;
    // The attributes of the record in the store file.
    static constexpr std::string_view VERSION_KEY = "version";
    static constexpr std::string_view COUNT_KEY = "count";

    struct Options
    {
        // The running version; a record of another version starts a new countdown.
        std::string version;
        std::optional<std::string> rateUrl;
        // Answers whether the network is reachable; its reply's content is ignored. Empty: no test.
        std::string testUrl;
        platform::Http* http = nullptr;
        // Opens the rating page in the system's browser.
        std::function<void()> openRatePage;
    };

    // Reads the record; a new version (or none) starts at 50 and is stored.
    RatingPrompt(Storage& aStorage, Options aOptions);
    ~RatingPrompt();
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

    int countdown() const { return mCountdown; }
    const std::string& version() const { return mVersion; }
    bool hasRatePage() const { return mOptions.rateUrl.has_value(); }

    // After a finished game: only above 0, lowered and clamped at 0, then stored.
    void count(bool aWon);
    // When due, asks the test address; its answer shows the prompt if still due.
    void check();
    void rate();

    // The prompt while it is shown.
    std::shared_ptr<util::zarvogui::Popup> popup() const;

private:
    void reached();
    void store();
    void show();

    Storage& mStorage;
    Options mOptions;
    std::string mVersion;
    int mCountdown = START_COUNT;
    std::weak_ptr<util::zarvogui::Popup> mPopup;
    // Replies that come after the prompt has gone find it no longer alive.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vuzadureza::tavrin::rummi
