/*
 * Fills the display of the selected fleet and keeps its attack controls current. Set writes the
 * title, ships, bounty and name once for each selection. UpdateState runs at its end and again on
 * every tick while the display is enabled, because protection can run out and strengths can change
 * in the meantime. It takes its answer from MatchupWith, which weighs the player's own fleet
 * against the target under the region's rules.
 */
#include "views/region/overlays/FleetInfoOverlay.h"

#include "base/Culture.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "model/Clock.h"
#include "model/UsernameUtils.h"
#include "model/codex/ShipDefinition.h"
#include "model/station/Station.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"
#include "views/region/RegionWorld.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

bool IsComputerFleet(const RegionEntity& fleet) {
    return UsernameUtils::IsSystemName(fleet.CoreComponent.owner.value_or(""));
}

// In the tutorial sector, every fleet that is not the computer's counts as protected. So does a
// fleet without a BattleComponent, and MatchupWith relies on that when it reads the target's
// strength without a check.
bool IsProtected(const RegionEntity& fleet) {
    const bool isTrainee = PlayerStatusManager::SectorID() == RegionOverview::TutorialID && !IsComputerFleet(fleet);
    return isTrainee || !fleet.BattleComponent || fleet.BattleComponent->protectUntil > Clock::UtcNow();
}

/// How the player's fleet stands to the range of strengths that may attack a target.
struct Matchup {
    bool isAllowed = true;
    bool isTargetTooStrong = false;
    bool isTargetTooWeak = false;
};

Matchup MatchupWith(const RegionEntity& target) {
    if (IsProtected(target)) {
        // Neither reason is set, so a protected fleet shows no attack button and no message
        // either.
        return {.isAllowed = false};
    }
    const Shared<RegionOverview> region = RegionOverviewManager::Get(PlayerStatusManager::SectorID());
    if (IsComputerFleet(target) || !region || !region->battleRestrictions || !StationManager::station) {
        // Strengths do not matter against the computer, and without rules or a station there is
        // nothing to compare. The attack is then offered, as it is below when the player has no
        // fleet of their own in the region.
        return {};
    }
    const RegionBattleRestrictions& rules = *region->battleRestrictions;
    const Shared<RegionEntity> own = RegionView::Store().FindByOwner(StationManager::station->_id);
    const int theirs = target.BattleComponent->strength;
    if (!own || !own->BattleComponent || rules.CanAttack(own->BattleComponent->strength, theirs)) {
        return {};
    }
    const int ours = own->BattleComponent->strength;
    // Reached only after CanAttack has refused. These tests choose the message that explains it
    // and do not decide the refusal.
    const bool isTargetTooStrong = ours < rules.StrongestAttacker(theirs);
    const bool isTargetTooWeak = ours > rules.WeakestAttacker(theirs);
    return {.isAllowed = false, .isTargetTooStrong = isTargetTooStrong, .isTargetTooWeak = isTargetTooWeak};
}

} // namespace

void FleetInfoOverlay::Set(RegionEntityVisual& visual) {
    entityVisual = visual;
    const RegionEntity& fleet = *visual.Entity;
    infoLabel->SetText(FleetTitle(visual));
    ShowShips();

    bountyAmount->SetText(DisplayFormat("{0:N0}", fleet.BountyComponent ? fleet.BountyComponent->amount : 0));
    // The amount is written even without a bounty, as 0, but is hidden along with its container.
    bountyContainer->SetActive(fleet.HasBountyComponent());

    // Matches anywhere in the owner's name, with exact case. It only picks the wording; whether
    // that is seen depends on NamedTarget below.
    const bool isValliant = fleet.CoreComponent.owner.value_or("").find("Valliant") != std::string::npos;
    namedText->SetText(isValliant ? TranslationConsts::Region_ValliantStory : "{T:Region_NamedFleet}");
    namedContainer->SetActive(fleet.BattleComponent && fleet.BattleComponent->NamedTarget());
    UpdateState();
}

void FleetInfoOverlay::OnEnable() {
    WhileEnabled(usernameButton->OnClick, &FleetInfoOverlay::UsernameButton_OnClick);
    WhileEnabled(CoroutineSurrigate::TickEveryTenthSecond, &FleetInfoOverlay::UpdateState);
}

void FleetInfoOverlay::UsernameButton_OnClick() {
    // Fleets of the computer and fleets without an owner have no profile to open.
    if (entityVisual && entityVisual->Entity->CoreComponent.owner && !IsComputerFleet(*entityVisual->Entity)) {
        GameWindowController::OpenUserProfile(*entityVisual->Entity->CoreComponent.owner);
    }
}

void FleetInfoOverlay::ShowShips() {
    // The display is reused, so the icons of the previous selection have to go first.
    iconList.Clear();
    // Set must be given an entity that has a FleetComponent, as value() demands one.
    for (const ShipLiteInfo& ship : entityVisual->Entity->FleetComponent.value().ships) {
        // A ship without a known definition is left out of the row.
        if (const Shared<ShipDefinition> definition = ship.Definition()) {
            const Ref<Picture> icon = iconList.Add(*shipIconTemplate);
            SpriteExtensions::SetShipCategoryIcon(icon, definition->category);
            icon->Object().SetActive(true);
        }
    }
}

void FleetInfoOverlay::UpdateState() {
    // Ticks can arrive before the first Set. Without a visual the controls stay as they are.
    if (entityVisual) {
        const Matchup matchup = MatchupWith(*entityVisual->Entity);
        attackButton->Object().SetActive(matchup.isAllowed);
        tooStrongMessage->SetActive(matchup.isTargetTooStrong);
        tooWeakMessage->SetActive(matchup.isTargetTooWeak);
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
