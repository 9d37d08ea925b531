/*
 * Turns a touch into a selection and, if it began on the selected ship, into an order. TapDown
 * decides whether a drag may begin and keeps that in isDraggingMovement, TapDrag previews the
 * order with a line, and TapUp gives it. Preview and release both ask OrderFor, so the colour of
 * the line matches the kind of order. Release, cancel and disabling all go through EndMovement,
 * which resets the shared state.
 */
#include "battle/orders/GeneralInteractionManager.h"

#include "battle/cameras/CameraTracker.h"
#include "battle/screen/GameWindow.h"
#include "battle/stream/BattleClient.h"
#include "views/entities/EntityVisual.h"
#include "views/entities/TargetLine.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

enum class DragOrder { Move, Attack, Support };

Color ColorOf(DragOrder order) {
    // In the order of DragOrder: blue to move, red to attack, green to support. A new order needs
    // its colour at the same place, or at() throws.
    constexpr std::array<Color, 3> Colors{{{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}}};
    return Colors.at(ToUnderlying(order));
}

DragOrder OrderFor(const EntityVisual& ship, const Ref<EntityVisual>& droppedOn) {
    // The ship itself and targets that cannot be ordered on count as open space.
    if (!droppedOn || droppedOn.Get() == &ship || !GeneralInteractionManager::IsValidDragTarget(*droppedOn)) {
        return DragOrder::Move;
    }
    return droppedOn->Entity->Side() == ship.Entity->Side() ? DragOrder::Support : DragOrder::Attack;
}

float DistanceInPlane(const EntityVisual& ship, Vector2 position) {
    // The height is dropped, so the distance is measured in the battle plane.
    return glm::distance(Vector2(ship.Object().Position()), position);
}

BattleEntityActionsComponent& OrdersOf(BattleEntityData& ship) {
    // The first order to a ship creates its orders component.
    return ship.ActionsComponent ? *ship.ActionsComponent : ship.ActionsComponent.emplace();
}

/// Naming the present target again releases it.
int Toggle(int& targetId, const EntityVisual& target) {
    // With 7 stored, naming 7 again gives NoEntity, while naming 3 gives 3. The stored value is
    // also the one returned and sent, so ship and server are told the same.
    targetId = targetId == target.Entity->Id() ? NoEntity : target.Entity->Id();
    return targetId;
}

void Move(BattleEntityData& ship, Vector2 position) {
    BattleClient::Instance()->BattleMove(ship.Id(), position.x, position.y);
    BattleEntityActionsComponent& orders = OrdersOf(ship);
    orders.MovementTargetSet = true;
    orders.MovementTargetX = position.x;
    orders.MovementTargetY = position.y;
}

void GiveOrder(const EntityVisual& ship, Vector2 position, const Ref<EntityVisual>& droppedOn) {
    BattleEntityData& entity = *ship.Entity;
    switch (OrderFor(ship, droppedOn)) {
    case DragOrder::Attack:
        BattleClient::Instance()->BattleTarget(entity.Id(), Toggle(OrdersOf(entity).AttackTargetId, *droppedOn));
        break;
    case DragOrder::Support:
        BattleClient::Instance()->BattleSupport(entity.Id(), Toggle(OrdersOf(entity).SupportTargetId, *droppedOn));
        break;
    case DragOrder::Move:
        // Measured from the ship to the release: 8 orders nothing and 9 moves. A touch that merely
        // selects the ship therefore does not send it off.
        if (DistanceInPlane(ship, position) >= GeneralInteractionManager::ShortestMove) {
            Move(entity, position);
        }
        break;
    }
}

} // namespace

void GeneralInteractionManager::TapDown(Vector2 position, const Ref<EntityVisual>& entity, bool wasWorld) {
    if (!wasWorld) {
        return;
    }
    gameWindow->SelectShip(entity);
    // Read after SelectShip, so that one touch can both select a ship and begin to drag it.
    const Ref<EntityVisual>& ship = gameWindow->SelectedShip();
    isDraggingMovement = ship && gameWindow->IsInTouchRange(*ship, position);
}

void GeneralInteractionManager::TapDrag(Vector2, Vector2 now, const Ref<EntityVisual>& entity) {
    const Ref<EntityVisual>& ship = gameWindow->SelectedShip();
    if (!ship || !isDraggingMovement) {
        return;
    }
    const DragOrder order = OrderFor(*ship, entity);
    // The line stays hidden while the finger is still within ShipMoveRadius of the ship.
    movementLine->Object().SetActive(DistanceInPlane(*ship, now) > GameWindow::ShipMoveRadius);
    // entity is read only for an attack or support order, and OrderFor gives neither for a null
    // one.
    movementLine->Set(ship->Object().Position(),
                      order == DragOrder::Move ? Vector3(now, 0) : entity->Object().Position());
    movementLine->color = ColorOf(order);
    // Otherwise the camera could move along with the finger that draws the order.
    gameWindow->cameraTracker->allowMovement = false;
}

void GeneralInteractionManager::TapUp(Vector2 position, const Ref<EntityVisual>& entity) {
    // The selection may have gone since the touch began; then no order is given, but the drag is
    // still ended below.
    if (isDraggingMovement && gameWindow->SelectedShip()) {
        GiveOrder(*gameWindow->SelectedShip(), position, entity);
    }
    EndMovement();
}

bool GeneralInteractionManager::IsValidDragTarget(const EntityVisual& visual) {
    const BattleEntityData& entity = *visual.Entity;
    return !entity.IsDestroyed() && !entity.IsIntangible() && !entity.IsShieldOnly();
}

void GeneralInteractionManager::EndMovement() {
    movementLine->Object().SetActive(false);
    movementLine->color = ColorOf(DragOrder::Move);
    gameWindow->cameraTracker->allowMovement = true;
    isDraggingMovement = false;
}

} // namespace Com::Brenmoor::Talvane::Battles
