#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class SpriteRenderer;
}

namespace Com::Brenmoor::Talvane::Maps {

/// Rows of dots that count the corporation's members in a region, those in a battle first and in red.
class MapItemPips final : public Component {
public:
    static constexpr int MaxPips = 18;

    /// The hidden original of a pip.
    Ref<SpriteRenderer> allyPip;

    void UpdatePips(const std::string& sectorId);
    void Show(int members, int inBattle);

private:
    std::vector<Ref<SceneObject>> pips;
};

} // namespace Com::Brenmoor::Talvane::Maps
