/*
 * Fills the table of factories from which a game gets its collaborators. Nothing is built here:
 * each entry is a lambda that makes its part when called, all but the strings one from the Rummi
 * passed in. The pointer input, hint view and flights factories read the game's scene, so the
 * scene has to be in place before they run. Hint view and flights fall back to a version without a
 * display when the scene is not a RummiScene.
 */
#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"
#include "vuzadureza/tavrin/gui/GameDialogs.h"
#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/gui/MenuScreens.h"
#include "vuzadureza/tavrin/gui/RummiDialogHost.h"
#include "vuzadureza/tavrin/gui/TipManager.h"
#include "vuzadureza/tavrin/rummi/StandInSceneParts.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/scene/HintDisplay.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/SceneCardFlight.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/theme/AppThemeHost.h"
#include "vuzadureza/tavrin/theme/Theme.h"

namespace vuzadureza::tavrin::rummi {

Rummi::Parts Rummi::Parts::defaults()
{
    Parts parts;
    parts.strings = [] { return std::make_unique<XmlStrings>(); };
    parts.scene = [](Rummi& aRummi) { return std::make_unique<scene::RummiScene>(aRummi); };
    // The cast to a reference throws std::bad_cast for any other scene, so a caller that replaces
    // the scene factory must replace this one too.
    parts.pointerInput = [](Rummi& aRummi) {
        return std::make_unique<scene::RummiPointerInput>(dynamic_cast<scene::RummiScene&>(aRummi.scene()));
    };
    parts.hintView = [](Rummi& aRummi) -> std::unique_ptr<HintView>
    {
        auto* shown = dynamic_cast<scene::RummiScene*>(&aRummi.scene());
        if (shown == nullptr)
        {
            return std::make_unique<StandInHintView>();
        }
        // The scene and scheduler are looked up on each call, not now. The raw scene pointer is
        // captured, so the scene must outlive the hint view.
        return std::make_unique<scene::HintDisplay>(
            aRummi.context(), [shown] { return &shown->scene(); },
            [&aRummi]() -> util::zarvogui::Scheduler& { return aRummi.gameView().scheduler(); });
    };
    parts.flights = [](Rummi& aRummi) -> std::unique_ptr<server::CardFlights>
    {
        auto* shown = dynamic_cast<scene::RummiScene*>(&aRummi.scene());
        if (shown == nullptr)
        {
            return std::make_unique<server::HeadlessCardFlights>(aRummi.context());
        }
        // The flights keep the same raw pointer and must not be used after the scene is gone.
        return std::make_unique<scene::SceneCardFlights>([shown]() -> scene::GameScene& { return shown->scene(); },
                                                         shown->panels());
    };
    parts.tips = [](Rummi& aRummi)
    { return std::make_unique<gui::TipManager>(std::make_unique<gui::AppTipTargets>(aRummi)); };
    parts.theme = [](Rummi& aRummi) { return theme::Theme::create(0, std::make_unique<theme::AppThemeHost>(aRummi)); };
    parts.menuBar = [](Rummi& aRummi)
    { return std::make_shared<gui::MenuBar>(std::make_unique<gui::AppMenuBarHost>(aRummi)); };
    parts.screens = [](Rummi& aRummi) { return std::make_unique<gui::MenuScreens>(aRummi); };
    parts.dialogs = [](Rummi& aRummi)
    { return std::make_unique<gui::GameDialogs>(std::make_unique<gui::RummiDialogHost>(aRummi)); };
    return parts;
}

} // namespace vuzadureza::tavrin::rummi
