#include "ui/windows/WindowController.h"

#include "base/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "runtime/FocusManager.h"
#include "runtime/MemoryManager.h"
#include "runtime/StrippingLogger.h"
#include "tutorials/HelpPrompts.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<WindowController>();

constexpr std::array StackedLayers{WindowLayer::Back, WindowLayer::Middle, WindowLayer::Front};

struct OpenPanel {
    Ref<const Component> panel;
    std::function<void()> close;

    bool IsShown() const { return panel && panel->IsActiveAndEnabled(); }
};

/// In the order in which they opened.
std::vector<OpenPanel>& OpenPanels() {
    static std::vector<OpenPanel> panels;
    return panels;
}

} // namespace

Ref<IWindow>& WindowController::Slot(WindowLayer layer) {
    static std::array<Ref<IWindow>, 4> current;
    // Heard from the first look at the stack, which comes before any window opens: the sign-in screen's popup too
    // answers the back button.
    [[maybe_unused]] static const Subscription backButton = FocusManager::OnBackButtonPressed.Add(&CloseTop);
    return current.at(ToUnderlying(layer));
}

Ref<IWindow> WindowController::Get(WindowLayer layer) {
    return Slot(layer);
}

void WindowController::Open(IWindow& window) {
    const WindowLayer layer = window.Layer();
    if (Slot(layer) == &window) {
        return;
    }
    CloseAbove(layer);
    Set(layer, window);
    window.AttachedObject().SetActive(true);
    MemoryManager::UnloadUnusedAssets(true);
}

void WindowController::Close(IWindow& window) {
    if (Slot(window.Layer()) == &window) {
        CloseAbove(window.Layer());
    }
}

bool WindowController::IsOverlayClear() {
    return !Slot(WindowLayer::Overlay) && !HelpPrompts::IsShowingHelp();
}

bool WindowController::IsAllClear() {
    return std::ranges::none_of(StackedLayers, [](WindowLayer layer) { return static_cast<bool>(Slot(layer)); }) &&
           IsOverlayClear();
}

void WindowController::SetPanelOpen(const Component& panel, bool isOpen, std::function<void()> close) {
    std::vector<OpenPanel>& panels = OpenPanels();
    std::erase_if(panels, [&](const OpenPanel& open) { return !open.panel || (!isOpen && open.panel == &panel); });
    if (!isOpen) {
        return;
    }
    // One that was open already keeps its place.
    const auto known = std::ranges::find(panels, &panel, &OpenPanel::panel);
    if (known != panels.end()) {
        known->close = std::move(close);
    } else {
        panels.push_back({&panel, std::move(close)});
    }
}

bool WindowController::IsAnyPanelOpen() {
    return std::ranges::any_of(OpenPanels(), &OpenPanel::IsShown);
}

bool WindowController::CloseTopPanel() {
    std::vector<OpenPanel>& panels = OpenPanels();
    for (auto open = panels.rbegin(); open != panels.rend(); ++open) {
        if (open->IsShown()) {
            // Taken off first: closing it may tell of it again.
            const std::function<void()> close = std::move(open->close);
            panels.erase(std::next(open).base());
            if (close) {
                close();
            }
            return true;
        }
    }
    return false;
}

void WindowController::Set(WindowLayer layer, Ref<IWindow> window) {
    Slot(layer) = std::move(window);
    HandleWindowUpdate();
}

bool WindowController::CloseLayer(WindowLayer layer) {
    const Ref<IWindow> window = Slot(layer);
    if (window.Token().IsEmpty()) {
        return false;
    }
    if (window) {
        // Its disable hook comes back through Close, and ends there because the object is inactive by then.
        window->AttachedObject().SetActive(false);
    } else {
        log.Warn(Format("The window on layer {0} has no scene object", layer));
    }
    // The disable hook may have opened a successor on the same layer.
    if (Slot(layer) == window) {
        Set(layer, nullptr);
    }
    return true;
}

void WindowController::CloseAbove(WindowLayer layer) {
    if (layer == WindowLayer::Overlay) {
        CloseLayer(layer);
    }
    for (const WindowLayer stacked : StackedLayers) {
        if (stacked >= layer) {
            CloseLayer(stacked);
        }
    }
}

void WindowController::CloseTop() {
    if (!IsOverlayClear()) {
        return;
    }
    // The message popup stands above every layer, and often asks about the window under it.
    if (GenericPopup::IsOpen()) {
        GenericPopup::Close();
        return;
    }
    for (const WindowLayer layer : std::views::reverse(StackedLayers)) {
        if (CloseLayer(layer)) {
            return;
        }
    }
    CloseTopPanel();
}

} // namespace Com::Brenmoor::Talvane
