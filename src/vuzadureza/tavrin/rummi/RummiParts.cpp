#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/MenuScreens.h"
#include "vuzadureza/tavrin/rummi/StandInDialogs.h"
#include "vuzadureza/tavrin/rummi/StandInMenuBar.h"
#include "vuzadureza/tavrin/rummi/StandInScene.h"
#include "vuzadureza/tavrin/rummi/StandInSceneParts.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/rummi/StandInTheme.h"

namespace vuzadureza::tavrin::rummi {

Rummi::Parts Rummi::Parts::defaults()
{
    Parts parts;
    parts.strings = [] { return std::make_unique<XmlStrings>(); };
    parts.scene = [](Rummi& aRummi) { return std::make_unique<StandInScene>(aRummi.context()); };
    parts.pointerInput = [](Rummi&) { return std::make_unique<StandInPointerInput>(); };
    parts.hintView = [](Rummi&) { return std::make_unique<StandInHintView>(); };
    parts.tips = [](Rummi&) { return std::make_unique<StandInTips>(); };
    parts.theme = [](Rummi& aRummi)
    { return std::make_unique<StandInTheme>([&aRummi] { aRummi.markReady(READY_THEME); }); };
    parts.menuBar = [](Rummi& aRummi)
    { return std::make_shared<StandInMenuBar>([&aRummi] { aRummi.showMainMenu(); }); };
    parts.screens = [](Rummi& aRummi) { return std::make_unique<gui::MenuScreens>(aRummi); };
    parts.dialogs = [](Rummi&) { return std::make_unique<StandInDialogs>(); };
    return parts;
}

} // namespace vuzadureza::tavrin::rummi
