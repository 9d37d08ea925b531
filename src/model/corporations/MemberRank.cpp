/*
 * Decides what each rank in a corporation may do. The checks are pure functions of the ranks
 * passed in, built on two helpers that group the top and bottom ranks.
 */
#include "model/corporations/MemberRank.h"

namespace Com::Brenmoor::Talvane {

namespace {

using enum MemberRank;

bool IsLeadership(MemberRank rank) {
    return rank == HighOfficer || rank == Owner;
}

bool IsRankAndFile(MemberRank rank) {
    return rank == Guest || rank == Member;
}

} // namespace

bool CanUpdateCorpDescription(MemberRank rank) {
    return IsLeadership(rank);
}

bool CanUpdateCorpDesign(MemberRank rank) {
    return rank == Owner;
}

bool CanHandleGuests(MemberRank rank) {
    // Relies on the numeric order of the ranks: 5 to 10 pass, Guest and Member do not.
    return rank >= Officer && rank <= Owner;
}

bool CanSendCorpAlert(MemberRank rank) {
    return rank == CommsOfficer || IsLeadership(rank);
}

bool CanAccessDiplomacy(MemberRank rank) {
    return rank == DiplomacyOfficer || IsLeadership(rank);
}

bool CanChangeRank(MemberRank rank, MemberRank target, MemberRank targetRank) {
    // An unchanged rank is no move, except for Guest to Guest, which rejects an applicant.
    if (target == targetRank) {
        return target == Guest && CanHandleGuests(rank);
    }
    switch (rank) {
    case Officer:
    case ProjectOfficer:
    case DiplomacyOfficer:
    case CommsOfficer:
        return IsRankAndFile(target) && IsRankAndFile(targetRank);
    case HighOfficer:
        // Both ends are checked, so a high officer can neither demote a peer nor appoint one.
        return !IsLeadership(target) && !IsLeadership(targetRank);
    case Owner:
        return true;
    default:
        return false;
    }
}

} // namespace Com::Brenmoor::Talvane
