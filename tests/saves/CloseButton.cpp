/*
 * Opens its own connection to the named display and sends a WM_DELETE_WINDOW client message to
 * each direct child of the root window that lists this protocol. Both atoms are interned once and
 * serve the whole pass. A result of true means that a request was sent, not that a window has
 * closed, so a caller has to wait for the effect itself.
 */
#include "saves/CloseButton.h"

#include <X11/Xlib.h>
#include <memory>
#include <span>

namespace {

bool AcceptsDeletion(Display* display, Window window, Atom deletion)
{
    Atom* protocols = nullptr;
    int count = 0;
    // Zero also comes back for a window that never set the property; it counts as not accepting.
    if (XGetWMProtocols(display, window, &protocols, &count) == 0)
        return false;
    const std::unique_ptr<Atom, decltype(&XFree)> owned(protocols, &XFree);
    for (const Atom protocol : std::span(protocols, static_cast<size_t>(count)))
        if (protocol == deletion)
            return true;
    return false;
}

} // namespace

bool PressCloseButton(const std::string& displayName)
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(displayName.c_str()), &XCloseDisplay);
    if (!display)
        return false;
    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deletion = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);

    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count) == 0)
        return false;
    // A root without children gives a null list and a count of 0, so the loop is skipped and the
    // answer is false.
    const std::unique_ptr<Window, decltype(&XFree)> owned(children, &XFree);

    bool asked = false;
    for (const Window window : std::span(children, count)) {
        if (!AcceptsDeletion(display.get(), window, deletion))
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deletion);
        event.xclient.data.l[1] = CurrentTime;
        // The send stands left of the ||, so an earlier success does not keep later windows from
        // being asked.
        asked = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0 || asked;
    }
    XFlush(display.get());
    return asked;
}
