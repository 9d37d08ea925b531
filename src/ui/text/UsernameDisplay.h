#pragma once

#include "engine/scene/Component.h"
#include "model/social/ModerationLevel.h"

namespace Com::Brenmoor::Talvane {

/// Shows a player's name and moderation badge in the label on its object. A tap on the InputElement there opens the
/// player's profile.
class UsernameDisplay : public Component {
public:
    const std::string& UserId() const { return userId; }
    void Set(std::string id, ModerationLevel moderationLevel = ModerationLevel::User);

protected:
    void OnEnable() override;

private:
    void Input_OnClick();

    std::string userId;
};

} // namespace Com::Brenmoor::Talvane
