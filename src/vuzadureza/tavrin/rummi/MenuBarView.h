#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::rummi {

class GameType;

// The in-game menu bar as the game view places it: a widget with a preferred
// size, laid out across the bottom in portrait and down the right side in
// landscape, that shows the name of the game type in play. The menu bar
// implements it.
class MenuBarView : public util::zarvogui::Widget
{
public:
    // Builds the bar; called once, after the game view has added it.
    virtual void init() = 0;
    virtual void setGameType(const GameType& aGameType) = 0;
    // The bar's orientation follows the game view's layout.
    virtual void setVertical(bool aVertical) = 0;
};

} // namespace vuzadureza::tavrin::rummi
