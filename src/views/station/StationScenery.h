#pragma once

#include "engine/scene/Component.h"
#include "views/models/Model.h"

namespace Com::Brenmoor::Talvane {

// What moves and surrounds the station. In the home view y is up, and the decks lie at y = 0.

/// Adds a child that shows the model standing upright, with its bow along +x.
SceneObject& AddUprightModel(SceneObject& parent, const Models::ModelPtr& model);

/// The frame that the modules stand on, with its ring, its guns and its traffic.
void BuildStationFrame(SceneObject& station);
/// The planet that the station orbits, as a backdrop that goes with the camera.
void BuildPlanet(SceneObject& camera);

/// Turns its object slowly to and fro, never so far that one module would hide another.
class StationSway final : public Component {
protected:
    void OnUpdate() override;
};

/// Drifts the camera on its object a little, at the distance from which the station fits between the panels.
class StationCamera final : public Component {
protected:
    void OnEnable() override { Place(); }
    void OnUpdate() override { Place(); }

private:
    void Place();
};

} // namespace Com::Brenmoor::Talvane
