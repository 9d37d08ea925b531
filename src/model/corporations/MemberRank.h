#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// A guest has applied and is not accepted yet. The three officers above `Officer` each hold one further office.
NAMED_ENUM(MemberRank, std::uint8_t, Guest = 0, Member = 1, Officer = 5, ProjectOfficer = 6, DiplomacyOfficer = 7,
           CommsOfficer = 8, HighOfficer = 9, Owner = 10);

bool CanUpdateCorpDescription(MemberRank rank);
bool CanUpdateCorpDesign(MemberRank rank);
bool CanHandleGuests(MemberRank rank);
bool CanSendCorpAlert(MemberRank rank);
bool CanAccessDiplomacy(MemberRank rank);

/// Whether a member of `rank` may move another from `target` to `targetRank`. From guest to guest stands for turning
/// an application down.
bool CanChangeRank(MemberRank rank, MemberRank target, MemberRank targetRank);

} // namespace Com::Brenmoor::Talvane
