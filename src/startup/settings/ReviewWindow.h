#pragma once

#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

/// Asks the player to rate the game. `StoreRating` remembers the answer.
class ReviewWindow final : public Window {
public:
    Ref<GenericButton> nowButton;
    Ref<GenericButton> laterButton;
    Ref<GenericButton> neverButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(void (*record)());
};

} // namespace Com::Brenmoor::Talvane::Startup
