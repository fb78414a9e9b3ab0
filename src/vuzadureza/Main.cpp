/*
 * Shows the splash first, then makes sure an adaptor is installed, and last builds the
 * application, which takes over the splash.
 */
#include "vuzadureza/Main.h"

#include "platform/display/Stage.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/DesktopPlatform.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <span>
#include <string_view>

namespace vuzadureza {

namespace embedded {
extern const std::string_view kSplashPicture;
}

platform::Picture GameSplashScreen::picture()
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(embedded::kSplashPicture.data());
    auto decoded = platform::PictureCodec::decode(std::span(bytes, embedded::kSplashPicture.size()));
    // A failed decode costs only the picture: the start goes on with an empty one.
    if (decoded.picture.isEmpty())
    {
        tavrin::util::Log::warning("the splash picture cannot be decoded");
        return {};
    }
    return decoded.picture;
}

Main::Main(platform::Stage& aStage, tavrin::rummi::Rummi::Parts aParts)
{
    auto splash = std::make_unique<GameSplashScreen>();
    splash->show(aStage);
    // The adaptor is installed before the application exists, which asks it at once.
    if (Platform::platform() == nullptr)
    {
        // An adaptor installed earlier, such as a test's PhonePlatform, stays in place.
        DesktopPlatform::create();
    }
    mApplication = std::make_shared<tavrin::rummi::Rummi>(std::move(splash), std::move(aParts));
    // Index 0 puts the application below the children already on the stage.
    aStage.addChildAt(mApplication, 0);
}

} // namespace vuzadureza
