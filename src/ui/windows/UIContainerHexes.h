#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class InputItem;
class Picture;

/// The faint ripple of hexagons with which a frame's background answers a tap.
class UIContainerHexes : public Component {
public:
    Ref<InputElement> positioner;
    Ref<Picture> center;
    std::vector<Ref<Picture>> edges;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Positioner_OnClick(InputElement& element, InputItem& item);

    float transition = 0;
};

} // namespace Com::Brenmoor::Talvane
