#pragma once

#include <cstdint>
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

// The dialog that offers to send a report of an error to the error-report
// service: the version, the system's name, the error's text and the game's
// diagnostic text, posted as a form with the one field "msg". The transfer is
// fire and forget. Only the send button sends; Escape and the close button
// close it unsent. Without a report address the message goes to the log and
// the dialog offers only the close button.
class ErrorReport
{
public:
    static constexpr std::uint32_t FRAME_COLOUR = 0x000088;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xAADDFF;
    static constexpr std::string_view FIELD = "msg";
    // Fixed texts: the report is read by the game's developers.
    static constexpr std::string_view EXPLANATION =
        "Something went wrong in the game.\nA report of the error helps to fix it.";
    static constexpr std::string_view LOGGED = "Something went wrong in the game.\nThe error was written to the log.";
    static constexpr std::string_view CLOSE = "Close";
    static constexpr std::string_view SEND = "Send report";
    static constexpr std::string_view PREFIX = "Error report of Rummi ";
    static constexpr std::string_view ERROR_LABEL = "\nError: ";
    static constexpr std::string_view EXTRA_SEPARATOR = "\n\n";

    struct Options
    {
        std::string version;
        std::string systemName;
        // The error-report address; empty when there is none.
        std::string url;
        platform::Http* http = nullptr;
    };

    // The text posted: prefix, version, system name, the error's text and, when
    // given, the separator and the extra text.
    static std::string message(std::string_view aError, const std::optional<std::string>& aExtra,
                               const Options& aOptions);

    // Shows the dialog for that error.
    static std::shared_ptr<util::zarvogui::Popup> show(const std::string& aError,
                                                       const std::optional<std::string>& aExtra, Options aOptions);
};

} // namespace vuzadureza::tavrin::rummi
