/*
 * Keeps the enabled listeners in order of enabling; a point is moved by the last one's position
 * and then turned back by its rotation.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

namespace Com::Brenmoor {
namespace {

std::vector<const AudioListener*> enabledListeners;

} // namespace

Vector3 AudioListener::Relative(const Vector3& point) {
    if (enabledListeners.empty()) {
        return point;
    }
    const SceneObject& ears = enabledListeners.back()->Object();
    return glm::inverse(ears.Rotation()) * (point - ears.Position());
}

void AudioListener::OnEnable() {
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

} // namespace Com::Brenmoor
