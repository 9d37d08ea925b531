#include "views/region/totems/BattleJoinPanel.h"

#include "base/Format.h"
#include "client/managers/CorporationManager.h"
#include "runtime/StrippingLogger.h"
#include "ui/windows/WindowController.h"
#include "views/region/RegionView.h"
#include "views/region/RegionWorld.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

const StrippingLogger log = StrippingLogger::Create<BattleJoinPanel>();

/// Fills the column but for its rows, and says whether that side can be joined.
bool ShowSide(BattleJoinPanel::SideView& view, BattleType type, const std::optional<std::string>& corporationId,
              bool isOpen, bool hasCalledForAid) {
    // Strangers may answer a call for aid, except in a fight over a building.
    const bool isWelcome =
        CorporationManager::IsSameCorpOrAlly(corporationId) || (hasCalledForAid && type != BattleType::Building);
    const bool canJoin = isOpen && isWelcome && !CorporationManager::IsWarTarget(corporationId);

    view.alliesOnly->SetActive(!canJoin && !hasCalledForAid);
    view.joinButton->SetEnabled(canJoin);
    view.corp->Set(corporationId);
    view.corpIcon->Object().SetActive(corporationId.has_value());
    view.corpIcon->Set(corporationId);
    view.fleets.Clear();
    return canJoin;
}

} // namespace

void BattleJoinFleetItem::Set(const BattleFleetInfo& fleet) const {
    usernameLabel->Set(fleet.owner);
    corporationLabel->Set(fleet.corporation);
    strengthLabel->SetText(std::to_string(fleet.strength));
}

void BattleJoinPanel::Show(BattleOverview battle) {
    overview = std::move(battle);
    const bool canAttack = ShowSide(attackers, overview.type, overview.attackingCorpId, overview.attackerOpen,
                                    overview.attackerCalledForAid);
    const bool canDefend = ShowSide(defenders, overview.type, overview.defendingCorpId, overview.defenderOpen,
                                    overview.defenderCalledForAid);
    log.Warn(Format("canJoinAttack:{0} attackerCalledForAid:{1}", canAttack, overview.attackerCalledForAid));
    log.Warn(Format("canJoinDefense:{0} defenderCalledForAid:{1}", canDefend, overview.defenderCalledForAid));

    for (const BattleFleetInfo& fleet : overview.fleets) {
        SideView& side = fleet.side == BattleSide::Attacker ? attackers : defenders;
        const Ref<BattleJoinFleetItem> row = side.fleets.Add(*side.fleetItemTemplate);
        row->Set(fleet);
        row->Object().SetActive(true);
    }
    Object().SetActive(true);
    // Each update of the battle shows it again, and leaves it where it was among the open panels; shown after it was
    // closed, it comes last.
    WindowController::SetPanelOpen(*this, true, IfAlive(this, [this] { Close(); }));
}

void BattleJoinPanel::OnEnable() {
    WhileEnabled(closeButton->OnClick, &BattleJoinPanel::Close);
    WhileEnabled(attackers.joinButton->OnClick, [this] { Join(BattleSide::Attacker); });
    WhileEnabled(defenders.joinButton->OnClick, [this] { Join(BattleSide::Defender); });
    WhileEnabled(RegionView::Store().OnUpdateTotem, &BattleJoinPanel::RegionWorld_OnUpdateTotem);
}

void BattleJoinPanel::OnDisable() {
    // However it closed: by a join, its button, the back button or the view's unload.
    WindowController::SetPanelOpen(*this, false);
}

void BattleJoinPanel::Join(BattleSide side) {
    OnJoinSide(overview._id, side);
    Close();
}

void BattleJoinPanel::RegionWorld_OnUpdateTotem(int id) {
    const Shared<RegionTotem> totem = RegionView::Store().GetTotem(id);
    if (totem && totem->BattleComponent && totem->BattleComponent->BattleId() == overview._id) {
        Show(totem->BattleComponent->overview);
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
