/*
 * Sets up the window, an orthographic camera and the scene for a developer program, then turns
 * mouse input into selecting and dragging. Run fills the scene before it enters the engine's loop.
 * Each update settles the selection first and then calls Edit, so a derived bench works with this
 * frame's selection.
 */
#include "developer/Workbench.h"

#include "base/Logger.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Display.h"

#include <iostream>

namespace Com::Brenmoor::Talvane::Developer {

namespace {

/// Bare lines, so that what a tool prints can be copied as it stands.
class ConsoleOutput final : public ILogOutput {
public:
    void Log(DateTime, const TypeName&, Logger::Tag, std::string_view message) override {
        std::cout << message << std::endl;
    }
};

} // namespace

int Workbench::Run(const std::string& title, float halfHeight, const ObjectBuilder& build) {
    Logger::Add(std::make_shared<ConsoleOutput>());
    Engine engine;
    Display::Open({.title = title});
    DebugLines::enabled = true;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetTag(std::string(Camera::MainTag));
    camera.Object().SetPosition({0, 0, -10});
    camera.SetClearing(ClearMode::Color);
    camera.SetOrthographicSize(halfHeight);
    SceneObject::Build(title, build);
    engine.Run();
    return EXIT_SUCCESS;
}

void Workbench::OnUpdate() {
    if (InputState::WentDown(MouseButton::Left)) {
        // A press away from all children clears the selection, because Hovered then returns an
        // empty reference.
        selected = Hovered();
    } else if (selected && InputState::IsHeld(MouseButton::Left)) {
        selected->SetPosition(Pointer());
    }
    Edit();
}

Vector3 Workbench::Pointer() {
    return {Vector2(Camera::Main()->ScreenToWorld({InputState::MousePosition(), 0})), 0};
}

Ref<SceneObject> Workbench::Hovered() const {
    Ref<SceneObject> nearest;
    // Starts as the limit and shrinks to the best distance so far: of children at 2.5 and then 1,
    // both pass and the second wins, while one at exactly 3 is not picked.
    float reach = 3;
    for (const auto& child : Object().Children()) {
        const float distance = glm::distance(child->Position(), Pointer());
        if (distance < reach) {
            nearest = *child;
            reach = distance;
        }
    }
    return nearest;
}

} // namespace Com::Brenmoor::Talvane::Developer
