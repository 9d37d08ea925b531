#pragma once

#include "engine/scene/Ray.h"
#include "ui/input/InputElement.h"

namespace Com::Brenmoor {
class Camera;
}

namespace Com::Brenmoor::Talvane {

/// Casts the pointer through the camera on its object onto the input elements under it. The cameras take their turns
/// from the highest depth down. Each is itself an element that consumes nothing and hears of every press, which is how
/// the maps are dragged.
class InputCamera : public InputElement {
public:
    /// The kinds of collider that are hit.
    enum class Mode { ThreeD, TwoD, All };

    using Elements = std::vector<Ref<InputElement>>;

    explicit InputCamera(LayerMask layerMasks = {}, Mode mode = Mode::ThreeD);

    LayerMask layerMasks;
    Mode mode;

    /// The enabled ones, highest depth first.
    static const std::vector<Ref<InputCamera>>& All();

    Camera& Parent() const;
    bool IsPrimaryCamera() const;

    /// Whether `element` is under that point of the viewport with no consuming element in front of it.
    bool DoesHit(Vector2 viewportPosition, const InputElement& element);
    /// This camera and the elements along a ray, nearest first.
    Elements GetAll(const Ray& ray);
    /// The elements that a press hits at its present position.
    Elements CastInputs(const InputItem& item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static void ProcessTouches();
    static void ProcessCast();
    static void ClearInputs();

    void Cast(const std::shared_ptr<InputItem::InputData>& press);
    /// Returns whether a consuming element took the turn.
    bool ProcessMouseWheel(Vector2 position, Vector2 delta);

    std::shared_ptr<InputItem> input;
};

} // namespace Com::Brenmoor::Talvane
