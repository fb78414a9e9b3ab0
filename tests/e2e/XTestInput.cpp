/*
 * Drives a program's window through an X server connection: finds the window by process id, sends
 * it pointer, button and key events through XTest, and reads back its position and pixels. A
 * caller asks unavailable() first, constructs the object, checks open(), then passes the id from
 * findWindow() to the other methods. They share the one connection in mDisplay and use it without
 * a null check. Most of them end in XSync, so the server has handled the requests on return,
 * though the program under test may not yet have reacted.
 */
#include "XTestInput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace e2e {

namespace {

Display* display(void* aDisplay)
{
    return static_cast<Display*>(aDisplay);
}

// The process id a window states in _NET_WM_PID, or -1.
long windowPid(Display* aDisplay, Window aWindow)
{
    // True looks the atom up without creating it: if no client has ever made the name, no window
    // can carry the property.
    const Atom property = XInternAtom(aDisplay, "_NET_WM_PID", True);
    if (property == 0)
    {
        return -1;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(aDisplay, aWindow, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr)
    {
        // A property of another type arrives with a count of 0 but still with a buffer, so the
        // XFree stands outside this test.
        if (count == 1 && format == 32)
        {
            // Xlib delivers format 32 items as longs, even where a long has 64 bits.
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

// Depth-first search that tests a window before its children. The root has depth 0 and windows
// down to depth 4 are tested, which reaches program windows that a window manager has put inside
// its own frames.
Window findIn(Display* aDisplay, Window aWindow, int aPid, int aDepth)
{
    XWindowAttributes attributes;
    // A window with the right pid that is not viewable does not end the search; its children are
    // still tried.
    if (windowPid(aDisplay, aWindow) == aPid && XGetWindowAttributes(aDisplay, aWindow, &attributes) != 0 &&
        attributes.map_state == IsViewable)
    {
        return aWindow;
    }
    if (aDepth > 3)
    {
        return 0;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(aDisplay, aWindow, &root, &parent, &children, &count) != 0)
    {
        for (unsigned int i = 0; i < count && found == 0; ++i)
        {
            found = findIn(aDisplay, children[i], aPid, aDepth + 1);
        }
        if (children != nullptr)
        {
            XFree(children);
        }
    }
    return found;
}

// Windows of a program that just ended vanish while the tree is walked: such requests fail
// quietly instead of ending the test.
int ignoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores the value. Returning at all is what matters, since the default handler exits
    // the process; the failed call then reports a zero result.
    return 0;
}

} // namespace

std::optional<std::string> XTestInput::unavailable()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
    {
        return std::string("no X display: DISPLAY is unset (run under xvfb-run)");
    }
    Display* opened = XOpenDisplay(nullptr);
    if (opened == nullptr)
    {
        return std::string("cannot open the X display ") + name;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    const bool test = XTestQueryExtension(opened, &event, &error, &major, &minor) != 0;
    // This connection is only a probe; the constructor opens its own.
    XCloseDisplay(opened);
    if (!test)
    {
        return std::string("the X server ") + name + " has no test extension (XTEST)";
    }
    return std::nullopt;
}

XTestInput::XTestInput() : mDisplay(XOpenDisplay(nullptr))
{
    // The handler is set for the whole process, not for this connection, and the destructor leaves
    // it in place.
    XSetErrorHandler(ignoreErrors);
}

XTestInput::~XTestInput()
{
    if (mDisplay != nullptr)
    {
        XCloseDisplay(display(mDisplay));
    }
}

unsigned long XTestInput::findWindow(int aPid) const
{
    Display* d = display(mDisplay);
    return findIn(d, DefaultRootWindow(d), aPid, 0);
}

std::optional<XTestInput::Frame> XTestInput::frame(unsigned long aWindow) const
{
    Display* d = display(mDisplay);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(d, aWindow, &attributes) == 0)
    {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's own origin is translated to the root instead.
    XTranslateCoordinates(d, aWindow, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return Frame{x, y, attributes.width, attributes.height};
}

void XTestInput::focus(unsigned long aWindow) const
{
    Display* d = display(mDisplay);
    XRaiseWindow(d, aWindow);
    XSetInputFocus(d, aWindow, RevertToParent, CurrentTime);
    XSync(d, False);
}

void XTestInput::moveTo(int aX, int aY) const
{
    Display* d = display(mDisplay);
    // Screen -1 means the one the pointer is on now.
    XTestFakeMotionEvent(d, -1, aX, aY, CurrentTime);
    XSync(d, False);
}

void XTestInput::button(bool aDown, int aButton) const
{
    Display* d = display(mDisplay);
    XTestFakeButtonEvent(d, static_cast<unsigned int>(aButton), aDown ? True : False, CurrentTime);
    XSync(d, False);
}

void XTestInput::tap(const std::string& aKey, const std::string& aModifier) const
{
    Display* d = display(mDisplay);
    const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(aKey.c_str()));
    // Keycode 0 stands for no modifier, so an empty name sends the key alone. With "z" and
    // "Control_L" four events go out: Control down, z down, z up, Control up.
    const KeyCode modifier = aModifier.empty() ? 0 : XKeysymToKeycode(d, XStringToKeysym(aModifier.c_str()));
    if (modifier != 0)
    {
        XTestFakeKeyEvent(d, modifier, True, CurrentTime);
    }
    XTestFakeKeyEvent(d, key, True, CurrentTime);
    XTestFakeKeyEvent(d, key, False, CurrentTime);
    if (modifier != 0)
    {
        XTestFakeKeyEvent(d, modifier, False, CurrentTime);
    }
    XSync(d, False);
}

platform::Picture XTestInput::capture(unsigned long aWindow) const
{
    Display* d = display(mDisplay);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(d, aWindow, &attributes) == 0)
    {
        return {};
    }
    XImage* image = XGetImage(d, aWindow, 0, 0, static_cast<unsigned int>(attributes.width),
                              static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
    {
        return {};
    }
    platform::Picture picture = platform::Picture::create(image->width, image->height);
    if (!picture.isEmpty())
    {
        cairo_surface_t* surface = picture.mutableSurface();
        // Cairo requires a flush before its pixels are written directly and a dirty mark
        // afterwards.
        cairo_surface_flush(surface);
        unsigned char* rows = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image->height; ++y)
        {
            // Rows start a stride apart, which cairo may make longer than width × 4 bytes.
            auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < image->width; ++x)
            {
                // Opaque: the window has no alpha.
                row[x] = 0xFF000000u | (static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
            }
        }
        picture.markDirty();
    }
    // Frees the pixels together with the image; an empty picture takes this path too.
    XDestroyImage(image);
    return picture;
}

void XTestInput::requestClose(unsigned long aWindow) const
{
    Display* d = display(mDisplay);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = aWindow;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(d, aWindow, False, NoEventMask, &event);
    XSync(d, False);
}

void XTestInput::setShown(unsigned long aWindow, bool aShown) const
{
    Display* d = display(mDisplay);
    if (aShown)
    {
        XMapWindow(d, aWindow);
    }
    else
    {
        XUnmapWindow(d, aWindow);
    }
    // Only sends the request, without waiting for the server as XSync does, so the window may
    // change after the return.
    XFlush(d);
}

} // namespace e2e
