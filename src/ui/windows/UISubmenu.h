#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class UISubmenuButton;

/// The bar of tabs under a frame's header.
class UISubmenu : public Component {
public:
    Ref<SceneObject> container;
    std::vector<Ref<UISubmenuButton>> buttons;

    int ButtonCount() const { return static_cast<int>(buttons.size()); }
};

} // namespace Com::Brenmoor::Talvane
