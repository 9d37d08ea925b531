#pragma once

#include "base/Event.h"
#include "engine/scene/Ref.h"
#include "ui/windows/IWindow.h"

namespace Com::Brenmoor::Talvane {

/// The stack of open windows, at most one a layer. Opening or closing a window also closes those above it, up to the
/// front layer; the overlay layer stands apart. The back button closes the message popup, or else the topmost.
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

private:
    static Ref<IWindow>& Slot(WindowLayer layer);
    static void Set(WindowLayer layer, Ref<IWindow> window);
    static bool CloseLayer(WindowLayer layer);
    static void CloseAbove(WindowLayer layer);
    static void CloseTop();
};

} // namespace Com::Brenmoor::Talvane
