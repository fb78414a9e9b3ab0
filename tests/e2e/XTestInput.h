#pragma once

#include "platform/picture/Picture.h"

#include <optional>
#include <string>

namespace e2e {

// Input to the X server as a player's devices would give it, through the server's test
// extension (XTest), and what a test needs to see of the program's window: where it is, a
// picture of it, and the window manager's close request. The X headers stay in the .cpp.
class XTestInput
{
public:
    // Why the display or its test extension cannot be used; none when they can.
    static std::optional<std::string> unavailable();

    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool open() const { return mDisplay != nullptr; }

    // The shown top-level window of the process, 0 when none is mapped yet.
    unsigned long findWindow(int aPid) const;
    // The window's top-left corner and size on the screen.
    struct Frame
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::optional<Frame> frame(unsigned long aWindow) const;
    // Gives the window the keyboard focus, as a click on it would.
    void focus(unsigned long aWindow) const;

    // The pointer to a point of the screen, a button down or up (1 primary).
    void moveTo(int aX, int aY) const;
    void button(bool aDown, int aButton = 1) const;
    // A key down and up by its key name ("Return", "z", "F2", "Escape"), holding the modifiers
    // named ("Control_L", "Shift_L") around it.
    void tap(const std::string& aKey, const std::string& aModifier = {}) const;

    // What the window shows now, read from the server.
    platform::Picture capture(unsigned long aWindow) const;
    // The window manager's close request (WM_DELETE_WINDOW), as the title bar's close button.
    void requestClose(unsigned long aWindow) const;
    // Unmaps the window or maps it again, as a desktop does when the window is hidden or shown.
    void setShown(unsigned long aWindow, bool aShown) const;

private:
    void* mDisplay = nullptr;
};

} // namespace e2e
