/*
 * Builds one collision shape for a view and draws it every frame. SetRect and SetCircle replace
 * the shape using the current width and height, so changing those fields has no effect until one
 * of them is called again. Each late update moves the shape if asked to, then draws it in the
 * view's color, which DrawSelected may have set from another view.
 */
#include "developer/PhysicsShapeView.h"

#include "developer/PhysicsShapeHelper.h"
#include "engine/scene/Scene.h"
#include "model/shapes/PhysicsCircle.h"
#include "model/shapes/PhysicsShapeDef.h"

namespace Com::Brenmoor::Talvane::Developer {

void PhysicsShapeView::SetRect() {
    shape = PhysicsShapeDef::CreateRect(width, height).Create();
}

void PhysicsShapeView::SetCircle() {
    shape = PhysicsShapeDef::CreateCircle(width).Create();
}

void PhysicsShapeView::DrawSelected() {
    for (const Ref<PhysicsShapeView>& view : Scene::FindAll<PhysicsShapeView>()) {
        // The view itself fails the first test and so turns white; a missing shape on either side
        // counts as not touching.
        const bool touches = view != this && shape && view->shape && view->shape->IsTouching(*shape);
        view->color = touches ? Color{1, 0, 0} : Color::White();
    }
}

void PhysicsShapeView::OnLateUpdate() {
    if (!shape) {
        return;
    }
    if (adjustToTransform) {
        shape->position = Vector2(Object().Position());
        shape->rotation = Object().EulerAngles().z;
    }
    PhysicsCircle bounds(shape->BoundingRadius());
    bounds.position = shape->position;
    bounds.rotation = shape->rotation;
    PhysicsShapeHelper::DebugDraw(bounds, {0.5F, 0.5F, 0.5F});
    PhysicsShapeHelper::DebugDraw(*shape, color);
    if (auto* circle = dynamic_cast<PhysicsCircle*>(shape.get())) {
        circle->isEdge = isEdge;
    }
}

} // namespace Com::Brenmoor::Talvane::Developer
