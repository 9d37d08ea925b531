#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

struct Corporation;

/// Holds the player's own corporation, notices news in it, and says how it stands with the others.
class CorporationManager final : public Component {
public:
    static inline Shared<Corporation> corporation;
    /// A corporation has arrived, or a station that belongs to none; it may be no different from before. Not raised
    /// when the connection is lost.
    static inline Event<> OnCorporationUpdate;

    static std::optional<std::string> CorporationId();

    /// All false for no id, and for a player without a corporation.
    static bool IsSameCorp(const std::optional<std::string>& corporationId);
    static bool IsAlly(const std::optional<std::string>& corporationId);
    static bool IsWarTarget(const std::optional<std::string>& corporationId);
    static bool IsSameCorpOrAlly(const std::optional<std::string>& corporationId);

    /// The tint of what that corporation owns on the maps.
    static Color GetSectorDefaultColor(const std::optional<std::string>& corporationId);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
