#pragma once

#include "base/Event.h"
#include "engine/scene/Ref.h"
#include "ui/windows/IWindow.h"

#include <functional>

namespace Com::Brenmoor {
class Component;
}

namespace Com::Brenmoor::Talvane {

/// The stack of open windows, at most one a layer. Opening or closing a window also closes those above it, up to the
/// front layer; the overlay layer stands apart. The back button closes the message popup, or else the topmost, or
/// else the open panel that was opened last.
class WindowController {
public:
    /// Raised after every change of a layer's window.
    static inline Event<> HandleWindowUpdate;

    static Ref<IWindow> Get(WindowLayer layer);

    static void Open(IWindow& window);
    /// Takes a window off the stack; a window calls this itself when it is hidden.
    static void Close(IWindow& window);
    /// Leaves an overlay window open.
    static void CloseAll() { CloseAbove(WindowLayer::Back); }

    /// No overlay window and no help prompt.
    static bool IsOverlayClear();
    /// Nothing at all is open, so something unprompted may be shown.
    static bool IsAllClear();

    /// Tells that a panel that is not a window, such as a drawer or a card over the world, has opened or closed. While
    /// it is open, active and enabled, the back button closes it with `close` once no window is left to close. Telling
    /// again that it is open keeps its place among the open panels.
    static void SetPanelOpen(const Component& panel, bool isOpen, std::function<void()> close = {});
    /// Whether the back button has a panel to close.
    static bool IsAnyPanelOpen();

private:
    static Ref<IWindow>& Slot(WindowLayer layer);
    static void Set(WindowLayer layer, Ref<IWindow> window);
    static bool CloseLayer(WindowLayer layer);
    static void CloseAbove(WindowLayer layer);
    static void CloseTop();
    static bool CloseTopPanel();
};

} // namespace Com::Brenmoor::Talvane
