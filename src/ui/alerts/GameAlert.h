#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class InputElement;
class Picture;

/// A toast. A tap on its input element runs its action and ends its life.
class GameAlert : public Component {
public:
    /// In order of creation.
    int id = 0;
    /// In seconds.
    float life = 5;
    /// Higher comes first; a negative one is never shown.
    int priority = 0;
    /// Kept while the toast waits hidden for room, so that it still acts when it shows again.
    std::function<void()> onClick;

    /// What the toast is tapped through, on its own object.
    Ref<InputElement> input() const;

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

/// An icon and a line of text.
class BasicGameAlert : public GameAlert {
public:
    Ref<Picture> icon;
    Ref<BaseTextDisplay> message;

    /// With no icon, or one that does not exist, the template's own stays.
    void Set(std::string_view text, const std::optional<std::string>& iconName);
};

} // namespace Com::Brenmoor::Talvane
