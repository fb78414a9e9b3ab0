#pragma once

#include "vuzadureza/tavrin/context/MoveMessageId.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {
class GameType;
}

namespace vuzadureza::tavrin::context {

// What the live game context needs of the application core and the screens: the
// settings, notices, sounds and tips at the start of the human's turn, the menu
// bar, the main menu, the game view's queues, toast and shine, whether the game is
// really in front of the player, the pointer input, the cards-flying flag, the
// language texts of move messages and the registry of game types. The application
// implements it; tests use a fake.
class LiveHost
{
public:
    virtual ~LiveHost() = default;

    virtual bool autoTidy() const = 0;
    virtual void showFinalRoundNotice() = 0;
    virtual void playTurnSound() = 0;
    virtual void queueGameTips() = 0;
    virtual void queueSpareTip() = 0;
    // The hand tip beside the panel of that opponent seat.
    virtual void queueHandTip(int aSeat) = 0;
    virtual void showScrollTips() = 0;

    virtual void setMenuGameType(const rummi::GameType& aGameType) = 0;
    virtual void showMainMenu() = 0;

    // Empties the game view's sequential queue and side-by-side set.
    virtual void clearGameViewActions() = 0;
    // The move message's language text with its arguments; none when the language has none.
    virtual std::optional<std::string> formatMessage(MoveMessageId aId, std::span<const int> aArguments) const = 0;
    // Shows a text in the game view's toast (with the refusal sound).
    virtual void showToast(const std::string& aText) = 0;
    virtual void shine() = 0;

    // The game view is the active view, the application is active and no modal
    // popup is shown: time passes for the player.
    virtual bool gameInFront() const = 0;
    // Ends any press or drag of the scene's pointer input.
    virtual void resetPointerInput() = 0;
    // Clears the application's cards-flying flag.
    virtual void clearCardsFlying() = 0;

    // The registered game type of that name, or nullptr.
    virtual std::shared_ptr<const rummi::GameType> gameType(std::string_view aName) const = 0;
};

// The modal dialog shown when the turn's time is up; its one button calls aDone
// after closing (Escape acts as the button). The dialog kit implements it.
class TimeUpDialog
{
public:
    virtual ~TimeUpDialog() = default;

    virtual void show(int aEndState, std::function<void()> aDone) = 0;
};

} // namespace vuzadureza::tavrin::context
