/*
 * Builds the three kinds of camera a view is drawn with and keeps the sky and overlay cameras in
 * step with a world camera. A follower on each of those two asks for its leader at every render
 * and copies its place and lens. The sky's follower looks the leader up anew each time, so it
 * moves on to another view's camera, while the overlay's is bound to one camera for good.
 */
#include "views/CameraStack.h"

#include "runtime/StaticCameras.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// Gives the camera on its object the place and the lens of another, once that has made its last move of the frame.
class CameraFollower final : public Component {
public:
    explicit CameraFollower(std::function<Ref<Camera>()> findLeader) : findLeader(std::move(findLeader)) {}

    void OnRender() override {
        const Ref<Camera> leader = findLeader();
        // Without a leader the camera keeps the pose and lens it copied last.
        if (!leader) {
            return;
        }
        Object().SetPosition(leader->Object().Position());
        Camera& camera = *Get<Camera>();
        // The marker counts only for a camera that clears to the sky, so an overlay still turns
        // with a leader that carries it.
        const bool staysUnturned = camera.Clearing() == ClearMode::Sky && leader->Get<UnturnedSky>();
        Object().SetRotation(staysUnturned ? Quaternion(1, 0, 0, 0) : leader->Object().Rotation());
        camera.SetOrthographic(leader->IsOrthographic());
        camera.SetOrthographicSize(leader->OrthographicSize());
        camera.SetFieldOfView(leader->FieldOfView());
        camera.SetPlanes(leader->NearPlane(), leader->FarPlane());
    }

private:
    std::function<Ref<Camera>()> findLeader;
};

Camera& AddCamera(SceneObject& object, int depth, LayerMask layers) {
    Camera& camera = object.Add<Camera>();
    camera.SetDepth(depth);
    camera.SetLayers(layers);
    camera.SetOrthographic(false);
    return camera;
}

} // namespace

Camera& CameraStack::AddSkyCamera(SceneObject& object) {
    // The empty layer mask leaves this camera nothing to draw but the sky it clears to.
    Camera& camera = AddCamera(object, SkyDepth, {});
    camera.SetClearing(ClearMode::Sky);
    object.Add<CameraFollower>(StaticCameras::World_Camera);
    return camera;
}

Camera& CameraStack::AddWorldCamera(SceneObject& object) {
    object.SetTag(std::string(StaticCameras::WorldTag));
    return AddCamera(object, WorldDepth, WorldLayers);
}

Camera& CameraStack::AddOverlayCamera(Camera& world, LayerMask layers) {
    SceneObject& object = SceneObject::Create("OverlayCamera", &world.Object());
    Camera& camera = AddCamera(object, OverlayDepth, layers);
    object.Add<CameraFollower>([leader = Ref<Camera>(world)] { return leader; });
    return camera;
}

} // namespace Com::Brenmoor::Talvane
