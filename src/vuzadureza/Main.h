#pragma once

#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include <memory>

namespace platform {
class Stage;
}

namespace vuzadureza {

// The toolkit's splash screen with the picture embedded in the program.
class GameSplashScreen final : public tavrin::util::zarvogui::ZarvoSplashScreen
{
protected:
    platform::Picture picture() override;
};

// The program's entry object: it shows the splash on the stage, installs the
// desktop adaptor (unless one is installed already) and makes the application, which the stage then shows
// beneath the splash until the start-up gate opens.
class Main
{
public:
    explicit Main(platform::Stage& aStage,
                  tavrin::rummi::Rummi::Parts aParts = tavrin::rummi::Rummi::Parts::defaults());

    tavrin::rummi::Rummi& application() const { return *mApplication; }

private:
    std::shared_ptr<tavrin::rummi::Rummi> mApplication;
};

} // namespace vuzadureza
