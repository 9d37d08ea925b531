#include "ui/controls/ToolTip.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// The share of the screen along each edge in which a target has the box turned away from that edge.
constexpr float EdgeZone = 0.2F;

/// 1 near the upper or right edge, -1 near the other, and 0 between them.
float NearEdge(float viewport) {
    if (viewport > 1 - EdgeZone) {
        return 1;
    }
    return viewport < EdgeZone ? -1 : 0;
}

/// From the position of an object up or down to the edge of its rectangle, which the box must not cover.
float ToEdge(const SceneObject& object, bool isDownwards) {
    const Ref<UiRect> area = object.Get<UiRect>();
    return area ? area->WorldCorners()[isDownwards ? 0 : 2].y - object.Position().y : 0;
}

} // namespace

void ToolTip::Show(const std::string& text, SceneObject& target) {
    instance->SetEnabled(true);
    instance->target = target;
    instance->container->SetActive(true);
    instance->message->SetText(text);
    instance->Align();
}

void ToolTip::Hide() {
    SetEnabled(false);
    container->SetActive(false);
}

void ToolTip::Test() {
    Show(std::string(message->Text()), Object());
}

void ToolTip::OnEnable() {
    WhileEnabled(cancelInput->OnInteraction, &ToolTip::Hide);
}

void ToolTip::Align() {
    const Ref<Camera> camera = Camera::Main();
    if (!arrow || !camera || !target) {
        return;
    }
    background->Area().Rebuild();
    const Vector2 half = background->Area().Size() / 2.0F;
    const Vector3 viewport = camera->WorldToViewport(target->Position());
    const float up = NearEdge(viewport.y) > 0 ? 1 : -1;
    const Vector2 foot(NearEdge(viewport.x) * (half.x - ArrowWidth), up * half.y);
    const Vector2 tip = foot + Vector2(0, up * ArrowHeight - ToEdge(*target, up > 0));

    arrow->Object().SetLocalPosition({foot, arrow->Object().LocalPosition().z});
    arrow->Object().SetLocalScale({1, -up, 1});
    Object().SetPosition({Vector2(target->Position()) - tip, Object().Position().z});
}

void ToolTipButton::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &ToolTipButton::Input_OnClick);
}

void ToolTipButton::Input_OnClick() {
    if (!message.empty()) {
        SoundManager::ButtonClick(Object().Position());
        ToolTip::Show(message, Object());
    }
}

} // namespace Com::Brenmoor::Talvane
