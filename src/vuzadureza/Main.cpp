#include "vuzadureza/Main.h"

#include "platform/display/Stage.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/rummi/ShellPlatform.h"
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
    auto adaptor = std::make_shared<std::unique_ptr<tavrin::rummi::ShellPlatform>>(aParts.platform());
    const bool mobile = (*adaptor)->isMobile();
    aParts.platform = [adaptor] { return std::move(*adaptor); };
    const auto device = tavrin::util::zarvogui::DeviceFacts::current(
        mobile ? tavrin::util::zarvogui::FormFactor::MOBILE : tavrin::util::zarvogui::FormFactor::DESKTOP);
    mApplication = std::make_shared<tavrin::rummi::Rummi>(std::move(splash), std::move(aParts), device);
    aStage.addChildAt(mApplication, 0);
}

} // namespace vuzadureza
