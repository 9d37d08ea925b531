/*
 * Shows a hull's model with its texts and lets swipes turn it. Swipes add to a spin, which
 * OnUpdate applies to the model and lets die away. LoadShip swaps the model, puts it back at its
 * default rotation and stops any spin left from the last one.
 */
#include "windows/economy/shipyard/ShipyardModelArea.h"

#include "engine/scene/Rotations.h"
#include "engine/scene/Time.h"
#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "ui/input/InputElement.h"
#include "ui/input/InputItem.h"
#include "ui/render/ResourcePlaceholder.h"
#include "ui/render/ShipResources.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

/// Degrees of spin for a swipe across the whole screen.
constexpr float SwipeSpin = -10;

} // namespace

void ShipyardModelArea::LoadShip(const Ship& ship) {
    const Shared<ShipDefinition> hull = ship.Definition();
    shipName->SetText(TranslationConsts::ShipCategory(hull->category) +
                      " {T:ShipMark|mk:" + std::to_string(hull->mark) + "}");
    shipType->SetText(hull->name);
    shipContainer->Swap(ShipResources::FullQualityScaledPath(ship.hull));
    shipContainer->Object().SetLocalEulerAngles(defaultRotation);
    rotationEasing = Vector3(0);
}

void ShipyardModelArea::OnEnable() {
    if (rotationInput) {
        WhileEnabled(rotationInput->OnInteraction, &ShipyardModelArea::RotationInput_OnInteraction);
    }
    defaultRotation = shipContainer->Object().LocalEulerAngles();
}

void ShipyardModelArea::OnUpdate() {
    if (!rotationInput) {
        return;
    }
    // With a delta of 0.02 the spin keeps 98 percent of its speed for the next frame.
    rotationEasing *= 1 - Time::UnscaledDelta();
    SceneObject& model = shipContainer->Object();
    model.SetRotation(RotationFromEuler(rotationEasing) * model.Rotation());
}

void ShipyardModelArea::RotationInput_OnInteraction(InputElement&, InputItem& item) {
    // Swipes add up: a movement of 0.5 to the right changes the spin by 0.5 * -10 = -5 degrees a
    // frame.
    rotationEasing.y += item.GetMovement().x * SwipeSpin;
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
