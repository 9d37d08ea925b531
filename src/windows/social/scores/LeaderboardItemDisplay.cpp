/*
 * Fills one leaderboard row from an entry or from its single values; the first form of Set only
 * unpacks the entry for the second. The isCorp flag picks the name display that gets the id and
 * whether the counts appear, and it switches the unused widgets off, so a row can be filled again
 * for the other sort.
 */
#include "windows/social/scores/LeaderboardItemDisplay.h"

#include "base/Culture.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

// A missing count reads "?", which keeps it apart from a real 0.
std::string CountOf(const MessageDictionary& meta, const char* key) {
    const std::optional<int> count = meta.Optional<int>(key);
    return count ? DisplayFormat("{0:N0}", *count) : "?";
}

} // namespace

void LeaderboardItemDisplay::Set(const LeaderboardEntry& item, bool isCorp) {
    Set(item._id, item.rank, item.score, item.movement, item.meta, isCorp);
}

void LeaderboardItemDisplay::Set(const std::string& _id, int rank, int score, int movement,
                                 const MessageDictionary& meta, bool isCorp) {
    rankText->SetText(ToRankTag(rank));
    scoreText->SetText(DisplayFormat("{0:N0}", score));
    movementText->SetText(ToMovementLabel(movement));
    if (allianceDisplay) {
        allianceDisplay->Object().SetActive(isCorp);
        if (isCorp) {
            allianceDisplay->Set(_id);
        }
    }
    if (usernameDisplay) {
        usernameDisplay->Object().SetActive(!isCorp);
        if (!isCorp) {
            usernameDisplay->Set(_id);
        }
    }
    // The counts are handled as a pair: a template with just one of them has it left untouched.
    if (memberCountText && sectorCountText) {
        memberCountText->Object().SetActive(isCorp);
        sectorCountText->Object().SetActive(isCorp);
        if (isCorp) {
            memberCountText->SetText(CountOf(meta, "members"));
            sectorCountText->SetText(CountOf(meta, "sectors"));
        }
    }
}

// Ranks count from 0: 0 gives "1" in Rank1, 1 and 2 give "2" and "3", both in Rank2, and 3 gives a
// plain "4".
std::string LeaderboardItemDisplay::ToRankTag(int rank) {
    if (rank == 0) {
        return DisplayFormat("<style=\"Rank1\">{0:N0}</style>", 1);
    }
    if (rank <= 2) {
        return DisplayFormat("<style=\"Rank2\">{0:N0}</style>", rank + 1);
    }
    return DisplayFormat("{0:N0}", rank + 1);
}

} // namespace Com::Brenmoor::Talvane::Windows
