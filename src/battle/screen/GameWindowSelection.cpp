// What the player has selected on the battle screen, and where touches go.

#include "battle/GameWorld.h"
#include "battle/cameras/TacticalCamera.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/ShipHud.h"
#include "battle/orders/AbilityInteractionManager.h"
#include "battle/orders/GeneralInteractionManager.h"
#include "battle/orders/ReplayInteractionManager.h"
#include "battle/screen/GameWindow.h"
#include "client/managers/StationManager.h"
#include "engine/render/DebugLines.h"
#include "model/station/Station.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// The touch radius that ships tend to as the camera backs off.
constexpr float FarTapRadius = 15;
// Large hulls are reached by touches up to 90% of their selection radius, which leaves the rim
// free.
constexpr float TappableShareOfHull = 0.9F;

// Measured in space from a point at height zero, so a ship's own height adds to its distance.
float DistanceTo(const EntityVisual& ship, Vector2 position) {
    return glm::distance(ship.Object().Position(), Vector3(position, 0));
}

// Lets the ship lists be told about an empty selection without a special case.
int IdOf(const Ref<EntityVisual>& ship) {
    return ship ? ship->Entity->Id() : NoEntity;
}

} // namespace

// False for null, for entities without a ship component, and for all ships as long as there is no
// station to compare the owner with.
bool GameWindow::IsMine(const Ref<EntityVisual>& ship) {
    const Shared<Station>& station = StationManager::station;
    return ship && station && ship->Entity->ShipComponent && ship->Entity->ShipComponent->Owner == station->_id;
}

// The last condition lets the player's own ships through, even where they are not valid targets of
// an attack.
bool GameWindow::IsValidSelection(const Ref<EntityVisual>& ship) {
    return ship && ship->Entity->IsTargetable() && (ship->Entity->IsValidAttackTarget() || IsMine(ship));
}

void GameWindow::SelectShip(const Ref<EntityVisual>& ship) {
    // A ship that is already selected is turned away too. Otherwise a tap on it would reach
    // `SetSelectedShip`, whose change to general mode would cancel an ability that is being aimed.
    if (!IsValidSelection(ship) || ship == selectedShip || ship == targettedShip || !ship->Entity->HasShipComponent() ||
        ship->Entity->IsSummon()) {
        return;
    }
    if (IsMine(ship)) {
        SetSelectedShip(ship);
    } else {
        SetTargetShip(ship);
    }
}

// The old ship loses its markers first, and the field is set before the change of mode, which
// marks ships by comparing them with it. Null clears the selection.
void GameWindow::SetSelectedShip(Ref<EntityVisual> ship) {
    if (selectedShip && selectedShip != ship) {
        SetSelection(*selectedShip, false);
    }
    selectedShip = ship;
    if (ship) {
        SetSelection(*ship, true);
    }
    // The ship's controls show own ships only, or nothing. In a replay they are set but stay
    // hidden, as no orders can be given there.
    if (!ship || IsMine(ship)) {
        selfShip->Set(ship);
        selfShip->Object().SetActive(ship && world->IsLiveAndMyBattle());
    }
    ChangeToGeneralMode();
}

// Unlike `SetSelectedShip` this keeps the mode, so a target can change while an ability is being
// aimed.
void GameWindow::SetTargetShip(Ref<EntityVisual> ship) {
    if (targettedShip && targettedShip != ship) {
        SetSelection(*targettedShip, false);
    }
    targettedShip = ship;
    if (ship) {
        SetSelection(*ship, true);
    }
}

// Range circles appear for own ships, and in a replay for any selected ship. Action lines are for
// own ships in a live battle of the player.
void GameWindow::SetSelection(EntityVisual& ship, bool selected) const {
    ship.ToggleCustomRange(0);
    ship.ToggleRangeCircles(selected && (IsMine(ship) || !IsLiveBattle()));
    ship.ToggleSelectionHandles(selected);
    ship.ToggleActionLines(selected && IsMine(ship) && world->IsLiveAndMyBattle());
}

void GameWindow::EnsureSelectionsValid() {
    // A ship that has left the battle may be unharmed, and its visual lasts until the end of the frame.
    const auto isLost = [this](const Ref<EntityVisual>& ship) {
        // Comparing the visuals, not just looking up the id, also catches an id that now belongs
        // to another visual.
        return ship && (!IsValidSelection(ship) || world->GetEntityVisual(IdOf(ship)) != ship);
    };
    if (isLost(selectedShip)) {
        // Ends a drag that may be under way before its ship is dropped, so that its release gives
        // no order for a lost ship.
        generalInteraction->EndMovement();
        SetSelectedShip(nullptr);
    }
    if (isLost(targettedShip)) {
        SetTargetShip(nullptr);
        ChangeToGeneralMode();
    }
    // Each list gets both ids, since either ship can stand in either list.
    leftShipList->SetSelected(IdOf(selectedShip), IdOf(targettedShip));
    rightShipList->SetSelected(IdOf(selectedShip), IdOf(targettedShip));
}

void GameWindow::ChangeToAbilityMode() {
    if (!world->IsLiveAndMyBattle()) {
        ChangeToGeneralMode();
        return;
    }
    // A key can pick an ability in the middle of a drag, whose release would then never reach it.
    generalInteraction->EndMovement();
    cameraTracker->allowMovement = false;
    currentInteraction = abilityInteraction.Get();
}

// Picks the general interaction in the player's own live battle and the replay interaction
// everywhere else.
void GameWindow::ChangeToGeneralMode() {
    IBattleInteraction* wanted = replayInteraction.Get();
    if (world->IsLiveAndMyBattle()) {
        wanted = generalInteraction.Get();
    }
    // The new mode is stored before anything else happens. Repeated calls end here, as would a
    // call that came back from `ClearSelection`.
    if (std::exchange(currentInteraction, wanted) == wanted) {
        return;
    }
    cameraTracker->allowMovement = true;
    abilityInteraction->ClearSelection();
    // Aiming an ability can leave ranges and handles on any ship, so the markers of all of them
    // are set anew.
    for (const auto& [id, visual] : world->EntityVisuals()) {
        SetSelection(*visual, visual == selectedShip || visual == targettedShip);
    }
}

// The handlers read `currentInteraction` when they are called, so they follow a change of mode
// without subscribing again. A release outside the world reaches the interaction with no ship.
void GameWindow::ListenToCamera() {
    WhileEnabled(gameCamera->ClickDown, [this](Vector2 position, bool wasWorld) {
        currentInteraction->TapDown(position, Touch(position), wasWorld);
    });
    WhileEnabled(gameCamera->ClickUp, [this](Vector2 position, bool wasWorld) {
        currentInteraction->TapUp(position, wasWorld ? Touch(position) : nullptr);
    });
    WhileEnabled(gameCamera->ClickDrag,
                 [this](Vector2 start, Vector2 now) { currentInteraction->TapDrag(start, now, Touch(now)); });
    WhileEnabled(gameCamera->ClickCancel, [this] { currentInteraction->TapCancel(); });
}

// The nearest centre wins, not the largest hull: of two ships in reach at distances 6 and 4, the
// second is taken. At equal distances the first one found stays. The result is null if none is in
// reach.
Ref<EntityVisual> GameWindow::Touch(Vector2 position) const {
    Ref<EntityVisual> nearest;
    for (const auto& [id, visual] : world->EntityVisuals()) {
        if (!IsValidSelection(visual) || !IsInTouchRange(*visual, position)) {
            continue;
        }
        DebugLines::Draw(visual->Object().Position(), {position, 0}, Color::White().WithAlpha(0.5F));
        if (!nearest || DistanceTo(*visual, position) < DistanceTo(*nearest, position)) {
            nearest = visual;
        }
    }
    if (nearest) {
        DebugLines::Draw(nearest->Object().Position(), {position, 0}, {1, 0, 0, 1});
    }
    return nearest;
}

bool GameWindow::IsInTouchRange(const EntityVisual& target, Vector2 position) const {
    return DistanceTo(target, position) <= SectionRadius(target);
}

// Takes the largest of three radii. If the zoom exceeds `growsFromZoom` by 0.6, the second is 15 ×
// 0.6 = 9; a hull of 12 gives 10.8 and wins, while a hull of 5 gives 4.5 and the radius is 9. The
// clamp keeps the second between 0 and 15, and it passes the minimum of 6.7 at an excess of about
// 0.45.
float GameWindow::SectionRadius(const EntityVisual& target) const {
    const float growsFromZoom = Ratio(gameCamera->minZoom, gameCamera->maxZoom - gameCamera->minZoom);
    return std::max({ShipTapRadius, FarTapRadius * Clamp01(gameCamera->zoom - growsFromZoom),
                     target.SelectionRadius() * TappableShareOfHull});
}

} // namespace Com::Brenmoor::Talvane::Battles
