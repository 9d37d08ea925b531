/*
 * Provides a bench for moving shapes and a ray while BattleTest is tuned and its times are read.
 * Origin and Target are children of the bench's object, which is what lets Workbench pick and drag
 * them. Every frame Edit draws the line between them, turns the selected shape by the wheel, and
 * applies at most one key to the settings of BattleTest.
 */
#include "base/Format.h"
#include "base/Logger.h"
#include "developer/BattleTest.h"
#include "developer/Workbench.h"
#include "engine/input/InputState.h"
#include "engine/render/DebugLines.h"

namespace Com::Brenmoor::Talvane::Developer {

namespace {

constexpr char Help[] = "Drag the shapes and the ends of the ray. Wheel: turn the selected shape. "
                        "Up, Down: more or fewer rounds. A: bounding boxes on or off. Enter: print the times.";

class ShapeBench final : public Workbench {
protected:
    void OnCreate() override {
        test = Add<BattleTest>();
        test->origin = SceneObject::Create("Origin", &Object());
        test->target = SceneObject::Create("Target", &Object());
        test->origin->SetPosition({-18, 0, 0});
        test->target->SetPosition({18, 0, 0});
        Logger::GetLogger<ShapeBench>().Info(Help);
    }

    void Edit() override {
        DebugLines::Draw(test->origin->Position(), test->target->Position(), {0.2F, 0.6F, 1, 0.4F});
        // A selected object without a PhysicsShapeView is neither turned nor compared with the
        // other shapes.
        if (const Ref<PhysicsShapeView> view = selected ? selected->Get<PhysicsShapeView>() : nullptr) {
            selected->Rotate({0, 0, InputState::WheelDelta().y * DegreesPerNotch});
            view->DrawSelected();
        }
        if (InputState::WentDown(Key::Up)) {
            // The cap keeps the product within an int: from 1,000,000 it reaches 10,000,000 and is
            // cut back. Going down, 1 / 10 gives 0, which is raised to 1 again.
            test->loops = std::min(test->loops * 10, MostRounds);
        } else if (InputState::WentDown(Key::Down)) {
            test->loops = std::max(test->loops / 10, 1);
        } else if (InputState::WentDown(Key::A)) {
            test->useRaycastAABB = !test->useRaycastAABB;
        } else if (InputState::WentDown(Key::Enter)) {
            Logger::GetLogger<ShapeBench>().Info(Format("{0} rounds, bounding boxes {1}: rays {2} ms, contacts {3} ms",
                                                        test->loops, test->useRaycastAABB ? "on" : "off",
                                                        test->RaycastMS, test->RectMS));
        }
    }

private:
    static constexpr int MostRounds = 1'000'000;
    static constexpr float DegreesPerNotch = 10;

    Ref<BattleTest> test;
};

} // namespace

} // namespace Com::Brenmoor::Talvane::Developer

int main() {
    using namespace Com::Brenmoor;
    using Talvane::Developer::ShapeBench;
    return ShapeBench::Run("Talvane collision shapes", 18, [](SceneObject& root) { root.Add<ShapeBench>(); });
}
