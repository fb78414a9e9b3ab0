/*
 * Holds small helpers shared by the screens, which read the running application and fall back to 0
 * when there is none, so they also work without an application.
 */
#include "vuzadureza/tavrin/gui/ScreenHost.h"

#include "platform/display/Node.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Application;

double titleMargin(ScreenHost& aHost)
{
    const Application* application = Application::application();
    // The host's settings are consulted only when an application exists.
    return application != nullptr && aHost.settings().safeMargins() ? application->notchMargin() : 0;
}

double applicationLayoutWidth()
{
    const Application* application = Application::application();
    return application != nullptr ? application->layoutWidth() : 0;
}

bool showsPicture(const std::shared_ptr<platform::Node>& aPreview)
{
    if (!aPreview)
    {
        return false;
    }
    // Measured relative to the node itself. Both sides must be positive: 150 by 0 shows nothing.
    const platform::Rectangle area = aPreview->bounds(*aPreview);
    return area.width > 0 && area.height > 0;
}

} // namespace vuzadureza::tavrin::gui
