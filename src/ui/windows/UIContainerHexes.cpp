/*
 * Moves a group of hexagons to the point of a tap and lets them swell and fade. A tap sets the
 * transition to 1, and each update lowers it and derives every hexagon's look from it, with the
 * edges trailing the centre.
 */
#include "ui/windows/UIContainerHexes.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ui/input/InputCamera.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The centre runs from 1 to 0 in two seconds. The lag of 0.2 makes the edges follow 0.4 seconds
// later.
constexpr float PhasePerSecond = 0.5F;
constexpr float EdgeLag = 0.2F;

void Swell(Picture& hexagon, float phase) {
    // The strength is 0 at phases 0 and 1 and peaks at 0.5, with full scale and an alpha of 0.03.
    // Clamping keeps the hexagon hidden however far the transition falls below zero.
    const float strength = Clamp01(std::sin(Pi * Clamp01(phase)));
    hexagon.SetVisible(strength > 0);
    hexagon.SetColor({strength, strength, strength, 0.03F * strength});
    hexagon.Object().SetLocalScale(Vector3(0.8F + 0.2F * strength));
}

} // namespace

void UIContainerHexes::OnEnable() {
    WhileEnabled(positioner->OnClick, &UIContainerHexes::Positioner_OnClick);
}

void UIContainerHexes::OnUpdate() {
    transition -= PhasePerSecond * Time::UnscaledDelta();
    Swell(*center, transition);
    for (const Ref<Picture>& edge : edges) {
        Swell(*edge, transition + EdgeLag);
    }
}

void UIContainerHexes::Positioner_OnClick(InputElement&, InputItem& item) {
    const Vector3 tapped = item.inputCamera->Parent().ViewportToWorld(item.CurrentPosition());
    Object().SetPosition({Vector2(tapped), Object().Position().z});
    transition = 1;
}

} // namespace Com::Brenmoor::Talvane
