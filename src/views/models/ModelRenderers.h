#pragma once

#include "engine/render/Renderer.h"
#include "views/models/Model.h"

namespace Com::Brenmoor::Talvane::Models {

/// Draws a model's faces, leaving out the fine detail while that would be too small to see.
class HullRenderer : public Renderer {
public:
    explicit HullRenderer(ModelPtr model);

    Bounds LocalBounds() const override { return model->mesh->LocalBounds(); }
    void Draw(Batcher& batcher) override;

private:
    ModelPtr model;
};

/// Draws all the lamps of the model on its parent object. Scaling its own object makes the flames flare, and moves
/// nothing.
class LampRenderer : public Renderer {
public:
    explicit LampRenderer(ModelPtr model);

    Bounds LocalBounds() const override { return bounds; }
    void Draw(Batcher& batcher) override;

private:
    ModelPtr model;
    Bounds bounds{};
};

} // namespace Com::Brenmoor::Talvane::Models
