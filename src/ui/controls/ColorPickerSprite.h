#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class InputItem;

/// Reports the colour under a tap on the picture of its object.
class ColorPickerSprite : public Component {
public:
    Event<Color> SelectedColor;

protected:
    void OnEnable() override;

private:
    void Input_OnClick(InputElement& element, const InputItem& item);
};

} // namespace Com::Brenmoor::Talvane
