/*
 * Fetches the statistics of one war and shows them with the two sides in the order the caller
 * gives. Load remembers the war and both side ids, Reload swaps the content for the loader and
 * sends the request, and OnWarStatsResponse matches the reply to those ids before it fills the
 * ship counts, scores, bar and names. Enabling the component also reloads, so it fetches again
 * each time it is enabled with a war set. The alliance display sends no request and just hands its
 * two ids to the name labels.
 */
#include "windows/social/corporations/CorporationWarStatsDisplay.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/corporations/WarStats.h"
#include "ui/controls/ProgressBars.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {

void CorporationWarStatsSideDisplay::Load(const WarSideStats* stats) {
    // The member pointer picks the count to read, so one lambda serves all five labels. Null
    // statistics show as "0" here, while a missing score is left blank.
    const auto show = [stats](const Ref<BaseTextDisplay>& label, int WarSideStats::*count) {
        label->SetText(stats ? DisplayFormat("{0:N0}", (*stats).*count) : "0");
    };
    show(corvettesDestroyed, &WarSideStats::corvettesDestroyed);
    show(destroyersDestroyed, &WarSideStats::destroyersDestroyed);
    show(battleshipsDestroyed, &WarSideStats::battleshipsDestroyed);
    show(titansDestroyed, &WarSideStats::titansDestroyed);
    show(otherDestroyed, &WarSideStats::otherDestroyed);
}

// In the general case this is left / (left + right), written around the middle: 300 against 100
// gives 0.5 + 0.5 * 200 / 400 = 0.75. Adding the scores as doubles keeps large ones from
// overflowing an int.
float CorporationWarStatsDisplay::LeftShare(std::optional<int> left, std::optional<int> right) {
    float share = 0.5F;
    if (left == right) {
        share = 0.5F;
    } else if (left == 0) {
        share = 0;
    } else if (right == 0) {
        share = 1;
    } else {
        const double l = left.value_or(0);
        const double r = right.value_or(0);
        // A side without statistics against one with a score leaves no share to divide by: count it level.
        share = l + r == 0 ? 0.5F : static_cast<float>(0.5 + 0.5 * (l - r) / (l + r));
    }
    // A score of 0 against 500 still leaves its side one hundredth of the bar.
    return std::clamp(share, 0.01F, 0.99F);
}

void CorporationWarStatsDisplay::Load(const std::string& war, const std::string& leftSideId,
                                      const std::string& rightSideId) {
    if (war == warId) {
        return;
    }
    warId = war;
    leftId = leftSideId;
    rightId = rightSideId;
    Reload();
}

void CorporationWarStatsDisplay::OnEnable() {
    Reload();
}

void CorporationWarStatsDisplay::Reload() {
    if (warId.empty()) {
        return;
    }
    loader->SetActive(true);
    content->SetActive(false);
    ClientManager::GetWarStats(warId, IfEnabled(this, &CorporationWarStatsDisplay::OnWarStatsResponse));
}

void CorporationWarStatsDisplay::OnWarStatsResponse(const Shared<WarStats>& stats) {
    loader->SetActive(false);
    content->SetActive(true);
    const WarSideStats* left = nullptr;
    const WarSideStats* right = nullptr;
    if (stats) {
        // Side B is the fallback: an id that isn't side A's gets side B's figures.
        left = stats->sideA._id == leftId ? &stats->sideA : &stats->sideB;
        right = stats->sideA._id == rightId ? &stats->sideA : &stats->sideB;
    }
    leftSide->Load(left);
    rightSide->Load(right);
    const std::optional<int> l = left ? std::optional(left->warScore) : std::nullopt;
    const std::optional<int> r = right ? std::optional(right->warScore) : std::nullopt;
    scoreBar->value = LeftShare(l, r);
    leftScoreText->SetText(l ? DisplayFormat("{0:N0}", *l) : "");
    rightScoreText->SetText(r ? DisplayFormat("{0:N0}", *r) : "");
    // Only a strictly lower score is coloured as behind, so a tie or a missing side leaves both
    // bars in AheadColor.
    leftBar->SetColor(l && r && *l < *r ? BehindColor : AheadColor);
    rightBar->SetColor(l && r && *r < *l ? BehindColor : AheadColor);
    if (leftName) {
        leftName->Set(leftId);
    }
    if (rightName) {
        rightName->Set(rightId);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void CorporationAllianceStatsDisplay::Load(const std::string& leftSideId, const std::string& rightSideId) {
    if (leftName) {
        leftName->Set(leftSideId);
    }
    if (rightName) {
        rightName->Set(rightSideId);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
