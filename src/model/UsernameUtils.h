#pragma once

#include "base/Color.h"
#include "model/corporations/CorporationReference.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The rules for the ids of players and corporations. An id may end in "#" and digits, which make it unique, and one
/// that begins with "_" belongs to the game itself; players are shown neither mark.
class UsernameUtils {
public:
    static constexpr Color UsernameColor = Color::FromRgb(0x00FF00);
    static constexpr Color CorporationColor = Color::FromRgb(0xDB9E0B);
    static constexpr Color SystemColor = Color::FromRgb(0xDD0000);

    static inline const CorporationReference RedSunPirates{"_Red Sun", CorporationFaction::Pirate};
    static inline const CorporationReference NightRavenPirates{"_Night Raven", CorporationFaction::Pirate};
    static inline const CorporationReference TitanMining{"_Titan Mining", CorporationFaction::United};
    static inline const CorporationReference VortecInc{"_Vortec Inc", CorporationFaction::United};
    static inline const CorporationReference VXSecurity{"_VX Security", CorporationFaction::United};
    static inline const CorporationReference Xeno{"_Xeno", CorporationFaction::Xeno};

    /// The id as players see it.
    static std::string Pretty(std::string_view id);
    static bool IsSystemName(std::string_view id);

    /// The markup that names a player, "{@Ann#12}", or a system sender, "{_Xeno}".
    static std::string TagAsUser(std::string_view userId);
    /// Replaces every player, corporation ("{#...}") and system tag by the bold name in the colour of its kind. The
    /// name shows its own letters: markup in it takes no effect.
    static std::string TagsToColors(std::string_view target);
    /// Wraps every player and corporation tag in a link to its profile, unless its id could be taken for markup or
    /// for part of a path.
    static std::string TagsToLinks(std::string_view target);

    static std::string StripID(std::string_view id);
    /// Trims the id and leaves single spaces between its words.
    static std::string CleanSpaces(std::string_view id);
    /// Whether a player may choose this name: 3 to 16 plain letters, digits, hyphens and inner spaces.
    static bool IsValidID(std::string_view id);
};

} // namespace Com::Brenmoor::Talvane
