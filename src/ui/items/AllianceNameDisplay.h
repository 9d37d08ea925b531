#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Shows a corporation's name in the label on its object. A tap opens the corporation's profile.
class AllianceNameDisplay : public Component {
public:
    const std::optional<std::string>& AllianceId() const { return allianceId; }
    void Set(std::optional<std::string> id);

protected:
    void OnEnable() override;

private:
    /// Records without a corporation may also carry an empty id.
    bool HasAlliance() const { return allianceId && !allianceId->empty(); }
    void Input_OnClick();

    std::optional<std::string> allianceId;
};

} // namespace Com::Brenmoor::Talvane
