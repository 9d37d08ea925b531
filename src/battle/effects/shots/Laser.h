#pragma once

#include "battle/effects/ParticalEffect.h"
#include "battle/effects/shots/PointEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A straight or jagged ray that fades away together with its looping sound.
class Laser final : public PointEffect {
public:
    Ref<LineRenderer> beam;
    /// Kept at the end, even where that is beyond `maxLength`.
    Ref<SceneObject> hitEffect;
    SoundPtr soundEffect;
    float maxLength = 10000;
    bool zigzag = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ReAlign();
    void ChooseZigZags(float length);

    Ref<AudioSource> sound;
    Color startColor;
    Color endColor;
    /// How far each point lies beside the straight line. They are chosen once.
    std::vector<float> zigZags;
};

} // namespace Com::Brenmoor::Talvane::Battles
