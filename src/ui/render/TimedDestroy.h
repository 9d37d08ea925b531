#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Has its object destroyed some game seconds after it is first shown, whatever happens to it meanwhile.
class TimedDestroy : public Component {
public:
    explicit TimedDestroy(float duration = 1) : duration(duration) {}

    float duration;

protected:
    void OnEnable() override {
        Object().DestroyAfter(duration);
        DestroyComponent();
    }
};

} // namespace Com::Brenmoor::Talvane
