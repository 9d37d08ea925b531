#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Fits the canvas on its object to the main camera when it is first shown, so that the design's height fills the view.
class WorldCanvasMatcher : public Component {
public:
    static constexpr float DesignOrthograpicSize = 5;
    static constexpr float DesignWidth = 1280;
    static constexpr float DesignHeight = 1024;

    /// Leaves a canvas inside another alone.
    void Rescale();

protected:
    void OnEnable() override;
};

/// Gives the canvas on its object as many units as its camera has pixels.
class RectTransformCameraMatcher : public Component {
public:
    void Rescale();

protected:
    void OnCreate() override { Rescale(); }
};

/// Sets the camera on its object to the size that the interface is designed for.
class UICameraScaler : public Component {
protected:
    void OnCreate() override;
};

} // namespace Com::Brenmoor::Talvane
