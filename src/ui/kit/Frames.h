#pragma once

// The roots of views: window frames and whole screens.

#include "ui/kit/Layout.h"
#include "ui/windows/WindowLayer.h"

#include "base/TypeName.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
class Window;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Kit {

enum class FrameSize {
    // As high as their content, up to the screen: a list in one needs a height.
    Small,
    Medium,
    Wide,
    /// As high as the screen, and as wide as the narrowest one.
    Large,
    /// As high as the screen, and from `Large` up to the width of a 16:9 one.
    Full,
};

/// The world z of what is shown besides the windows, which lie between 0 and -28.
namespace Depth {
inline constexpr float Hud = 6;
inline constexpr float Drawer = 3;
inline constexpr float Popup = -28;
/// Above the windows that a player opens, which it shows only when none is open, and below those that come unasked,
/// such as a battle's result, which arrive whenever they are ready.
inline constexpr float Pause = -10.5F;
inline constexpr float Toasts = -42;
/// The tutorials' prompts: above whatever arrives unasked, so that a toast never covers what a prompt says or shows,
/// and below a tool tip, which only a press raises.
inline constexpr float Help = -43;
inline constexpr float ToolTip = -44;
} // namespace Depth

/// The root of a window's template. It sets the window's layer, title and close button, dims and shields what is
/// behind, and starts hidden. The content is padded and fills the frame.
Node Frame(Window& window, WindowLayer layer, FrameSize size, std::string title, Node content);
/// The same with a bar of tabs under the title.
Node Frame(Window& window, WindowLayer layer, FrameSize size, std::string title, std::vector<Node> tabs, Node content);

/// What a frame offers to a view that is not a `Window`.
struct FrameFields {
    Ref<BaseTextDisplay>* titleText = nullptr;
    /// Without one the frame has no close button.
    Ref<InputElement>* closeButton = nullptr;
};

Node BareFrame(FrameFields fields, FrameSize size, std::string title, std::vector<Node> tabs, Node content);

/// Gives the frame of a window, built by `Frame`, another size: for a window that shows a column only at times.
void SetFrameSize(const SceneObject& window, FrameSize size);

/// Puts the content of a frame on a canvas, where scrolling has momentum and masks nest.
Node OnCanvas(Node content);

/// A canvas over the whole screen at that world z. Its children fill it unless they are placed `At` an anchor.
Node CanvasScreen(float depth, std::vector<Node> children);
/// The same in world space.
Node WorldScreen(float depth, std::vector<Node> children);

/// Enters a window's template under the name of its class, where `GameWindowController` looks for it.
template <class T>
void RegisterWindow(Node (*describe)(T&)) {
    Register(TypeName::Of<T>().name, describe);
}

} // namespace Com::Brenmoor::Talvane::Kit
