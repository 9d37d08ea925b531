/*
 * Sets up a few shapes at random places and then, in every update, times a ray cast against each
 * of them and a contact test between each and a separate rectangle. The results are left in two
 * public fields as milliseconds. The ray's two ends are not created here and must be set before
 * the first update.
 */
#include "developer/BattleTest.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Time.h"
#include "model/shapes/PhysicsUtils.h"

namespace Com::Brenmoor::Talvane::Developer {

void BattleTest::OnStart() {
    constexpr float Radius = 3;
    const PhysicsShapeDef rectangle = PhysicsShapeDef::CreateRect(10, 2.5F);
    // The number in a name is the count of shapes so far, which gives Rect_0, Circle_1 and
    // CircleEdge_2.
    const auto add = [this](std::string_view name, const PhysicsShapeDef& definition) {
        shapes.emplace_back(CreateView(Format(name, shapes.size()), definition));
    };
    add("Rect_{0}", rectangle);
    add("Circle_{0}", PhysicsShapeDef::CreateCircle(Radius));
    add("CircleEdge_{0}", PhysicsShapeDef::CreateCircleEdge(Radius));
    // Kept out of shapes, so that the rectangle is never tested against itself.
    testRect = CreateView("TESTRECT", rectangle);
}

void BattleTest::OnUpdate() {
    // This setting is shared by the whole program, not owned by this component. Writing it in
    // every update lets a change of the field take effect in the next one.
    PhysicsUtils::UseAABBRaycast = useRaycastAABB;
    const PhysicsRay ray{Vector2(origin->Position()), Vector2(target->Position())};
    RaycastMS = Measure([&](const PhysicsShape& shape) {
        const std::optional<PhysicsRayHit> hit = shape.Raycast(ray);
        // With more rounds the same line would be drawn again in each of them, inside the timed
        // part.
        if (hit && loops == 1) {
            DebugLines::Draw(origin->Position(), {hit->point, 0});
        }
    });
    RectMS = Measure([&probe = *testRect->shape](const PhysicsShape& shape) { probe.IsTouching(shape); });
}

PhysicsShapeView& BattleTest::CreateView(std::string name, const PhysicsShapeDef& definition) const {
    constexpr float Spread = 10;
    const Vector2 position = Random::Default().InsideUnitCircle() * Spread;
    auto& view = SceneObject::Create(std::move(name), &Object()).Add<PhysicsShapeView>();
    // The object and its shape get the same position, so that the view starts where the collision
    // shape is.
    view.Object().SetPosition({position, 0});
    view.shape = definition.Create(position);
    view.adjustToTransform = true;
    view.isEdge = definition.type == PhysicsShapeDef::Type::CircleEdge;
    return view;
}

int BattleTest::Measure(const std::function<void(const PhysicsShape&)>& test) const {
    const double start = Time::RealTime();
    for (int round = 0; round < loops; ++round) {
        for (const Ref<PhysicsShapeView>& view : shapes) {
            test(*view->shape);
        }
    }
    // Covers all rounds over all shapes, not one test: with 3 shapes and 100 rounds, 0.25 seconds
    // for 300 tests gives 250. No rounds give about 0.
    return SaturatingCast((Time::RealTime() - start) * 1000);
}

} // namespace Com::Brenmoor::Talvane::Developer
