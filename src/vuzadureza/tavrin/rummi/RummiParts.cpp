#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "vuzadureza/tavrin/cards/Cardset1.h"
#include "vuzadureza/tavrin/cards/Cardset2.h"
#include "vuzadureza/tavrin/cards/Cardset3.h"
#include "vuzadureza/tavrin/cards/Cardset4.h"
#include "vuzadureza/tavrin/cards/Cardset5.h"
#include "vuzadureza/tavrin/cards/Cardset6.h"
#include "vuzadureza/tavrin/cards/Cardset7.h"
#include "vuzadureza/tavrin/cards/Cardset8.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/GameDialogs.h"
#include "vuzadureza/tavrin/gui/RummiDialogHost.h"
#include "vuzadureza/tavrin/rummi/ShellPlatform.h"
#include "vuzadureza/tavrin/rummi/StandInMenuBar.h"
#include "vuzadureza/tavrin/rummi/StandInScene.h"
#include "vuzadureza/tavrin/rummi/StandInSceneParts.h"
#include "vuzadureza/tavrin/rummi/StandInScreens.h"
#include "vuzadureza/tavrin/rummi/StoredShell.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/rummi/StandInTheme.h"

namespace vuzadureza::tavrin::rummi {

namespace {

// The built-in card designs by their sheet number; the first for any other name.
std::unique_ptr<cards::Cardset> makeCardset(const std::string& aName)
{
    if (aName == "2") return std::make_unique<cards::Cardset2>();
    if (aName == "3") return std::make_unique<cards::Cardset3>();
    if (aName == "4") return std::make_unique<cards::Cardset4>();
    if (aName == "5") return std::make_unique<cards::Cardset5>();
    if (aName == "6") return std::make_unique<cards::Cardset6>();
    if (aName == "7") return std::make_unique<cards::Cardset7>();
    if (aName == "8") return std::make_unique<cards::Cardset8>();
    return std::make_unique<cards::Cardset1>();
}

} // namespace

Rummi::Parts Rummi::Parts::defaults()
{
    Parts parts;
    parts.platform = [] { return std::make_unique<StandInDesktopPlatform>(); };
    parts.store = [](Rummi& aRummi, GameTypes& aGameTypes) { return std::make_unique<StoredShell>(aRummi, aGameTypes); };
    parts.strings = [] { return std::make_unique<XmlStrings>(); };
    parts.scene = [](Rummi& aRummi) { return std::make_unique<StandInScene>(aRummi.context()); };
    parts.pointerInput = [](Rummi&) { return std::make_unique<StandInPointerInput>(); };
    parts.hintView = [](Rummi&) { return std::make_unique<StandInHintView>(); };
    parts.tips = [](Rummi&) { return std::make_unique<StandInTips>(); };
    parts.theme = [](Rummi& aRummi)
    { return std::make_unique<StandInTheme>([&aRummi] { aRummi.markReady(READY_THEME); }); };
    parts.menuBar = [](Rummi& aRummi)
    { return std::make_shared<StandInMenuBar>([&aRummi] { aRummi.showMainMenu(); }); };
    parts.screens = [](Rummi& aRummi) { return std::make_unique<StandInScreens>(aRummi); };
    parts.dialogs = [](Rummi& aRummi)
    { return std::make_unique<gui::GameDialogs>(std::make_unique<gui::RummiDialogHost>(aRummi)); };
    parts.cardSet = makeCardset;
    return parts;
}

} // namespace vuzadureza::tavrin::rummi
