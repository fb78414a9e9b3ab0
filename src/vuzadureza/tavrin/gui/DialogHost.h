#pragma once

#include "platform/display/Point.h"
#include "platform/picture/Picture.h"

#include <optional>
#include <string>

namespace platform {
class Http;
}
namespace vuzadureza::tavrin::rummi {
class Storage;
}

namespace vuzadureza::tavrin::gui {

// What the panels over the game need of the application: the store file, the
// web client, the platform's pages and the configured service addresses, the
// newest version known, the main menu, and the scene's opponent panels and
// table overview. The application answers with its services; tests with fakes.
class DialogHost
{
public:
    virtual ~DialogHost() = default;

    // Null when there is no store: nothing is then kept or counted.
    virtual rummi::Storage* storage() = 0;
    // Null when nothing can be sent.
    virtual platform::Http* http() = 0;
    virtual std::string version() const = 0;
    virtual std::string systemName() const = 0;
    virtual std::optional<std::string> rateUrl() const = 0;
    virtual std::optional<std::string> downloadUrl() const = 0;
    // Empty when the service is not configured.
    virtual std::string rateTestUrl() const = 0;
    virtual std::string errorReportUrl() const = 0;
    // The newest version of the remote configuration; empty when none is known.
    virtual std::string latestVersion() const = 0;
    virtual void openPage(const std::string& aUrl) = 0;
    // The game's icon picture.
    virtual platform::Picture icon() const = 0;

    // A press at a stage point on a shown opponent panel shows that hand; true when it hit one.
    virtual bool clickOpponent(const platform::Point& aStagePoint) = 0;
    // The whole table in the overview that presses do not end.
    virtual void showTableOverview() = 0;
};

} // namespace vuzadureza::tavrin::gui
