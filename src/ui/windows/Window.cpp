/*
 * Ties a window's visibility to the stack of layers: enabling its object enters it there, and
 * disabling it takes it out. The controller announces each change of the stack, and enabled
 * windows answer by realigning their depth and checking whether they are covered. Windows marked
 * `isResource` also destroy their object on being hidden.
 */
#include "ui/windows/Window.h"

#include "base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// From the UI camera to the back layer.
constexpr float CameraDistance = 50;

// Only the back and middle layers can be covered; an overlay does not count as covering them.
bool IsCovered(WindowLayer layer) {
    const bool isFrontOpen = static_cast<bool>(WindowController::Get(WindowLayer::Front));
    if (layer == WindowLayer::Back) {
        return isFrontOpen || WindowController::Get(WindowLayer::Middle);
    }
    return layer == WindowLayer::Middle && isFrontOpen;
}

} // namespace

void Window::SetTitle(const std::string& title, const std::optional<std::string>& subTitle) {
    titleText->SetText(subTitle ? Format("{0} - <color=#CCCCCC><size=90%>{1}</size></color>", title, subTitle) : title);
}

void Window::Close() {
    // An object that is not active gets no disable hook from being hidden, so it is destroyed here
    // and marked for whoever was filling it.
    if (isResource && !Object().IsActiveSelf()) {
        isDiscarded = true;
        Object().Destroy();
    }
    Object().SetActive(false);
}

void Window::OnEnable() {
    AlignZToLayer();
    if (closeButton) {
        WhileEnabled(closeButton->OnClick, &Window::OnClickClose);
    }
    // If the controller began the opening, the slot already names this window and the call returns
    // at once.
    WindowController::Open(*this);
    // Subscribed after `Open`, so the updates raised during that call do not reach this window.
    WhileEnabled(WindowController::HandleWindowUpdate, &Window::AlignZToLayer);
    // Opening may have closed the windows that covered this one a moment ago.
    AlignZToLayer();
}

void Window::OnDisable() {
    // If the window still holds its slot, this also closes the stacked windows above it.
    WindowController::Close(*this);
    if (isResource) {
        Object().Destroy();
    }
}

void Window::AlignZToLayer() {
    const float depth = DepthOf(layer);
    Object().SetPosition({Vector2(Object().Position()), depth});

    const Ref<Canvas> canvas = GetInChildren<Canvas>(Inactive::Include);
    // Other windows are only moved in depth; plane distance and input blocking apply to a root
    // canvas drawn by a camera.
    if (!canvas || !canvas->IsRoot() || canvas->Space() != CanvasSpace::Camera) {
        return;
    }
    canvas->SetPlaneDistance(depth + CameraDistance);
    CanvasGroup& group = canvas->Object().GetOrAdd<CanvasGroup>();
    group.SetInteractable(!IsCovered(layer));
    group.SetBlocksPointer(!IsCovered(layer));
}

} // namespace Com::Brenmoor::Talvane
