/*
 * Shows one battle report as a row in the mail conversation. Set fills in the date, outcome and
 * type, removes the old ship icons, and has Populate add new ones for attackers and then
 * defenders. The button hands the report to the full report window. The icons are remembered in
 * miniShipIcons so that the next Set can remove them.
 */
#include "windows/social/mail/BattleReportMailItem.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "ui/controls/GenericButton.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/mail/FleetBattleReportWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {

namespace {

constexpr Color Won{0, 1, 0, 1};
constexpr Color Lost{1, 0, 0, 1};
// Grey and half transparent, so that lost ships stay visible but stand back from the survivors.
constexpr Color DestroyedTint{0.5F, 0.5F, 0.5F, 0.5F};

} // namespace

// Side and state must match: a defender wins with DefenderWin and loses with AttackerWin. A player
// with no fleet in the report gets false.
bool BattleReportMailItem::IsVictory(const BattleReport& report, std::string_view playerId) {
    const BattleReportFleet* own = report.GetReport(playerId);
    return own && ((own->side == BattleSide::Defender && report.state == BattleState::DefenderWin) ||
                   (own->side == BattleSide::Attacker && report.state == BattleState::AttackerWin));
}

void BattleReportMailItem::Set(const Shared<MailBoxItem>& mail, bool alignRight) {
    // Comes first because Populate reads the inherited item, not the mail passed in here.
    BaseMailItem::Set(mail, alignRight);
    // The mail must carry a battle report, as value() throws on an empty one.
    const BattleReport& report = mail->battleReport.value();
    dateText->SetText(DisplayValue(report.endAt.ToLocalTime(), "G"));
    const bool isVictory = IsVictory(report, ClientManager::Username().value_or(""));
    fleetState->SetText(isVictory ? "{T:Mail_Victory}" : "{T:Mail_Defeat}");
    fleetState->SetColor(isVictory ? Won : Lost);
    typeText->SetText(TranslationConsts::BattleTypeLabel(report.type));

    // A row that is set again must not keep the icons of its former report. The exchange empties
    // the member before anything is destroyed, so it never lists a destroyed icon.
    for (const Ref<Picture>& icon : std::exchange(miniShipIcons, {})) {
        if (icon) {
            icon->Object().SetActive(false);
            icon->Object().Destroy();
        }
    }
    Populate(BattleSide::Attacker);
    Populate(BattleSide::Defender);
    Resize();
}

// Adds to the icons already there, so Set clears them beforehand. Fleets on neither of the two
// sides match neither call and get no icons.
void BattleReportMailItem::Populate(BattleSide side) {
    SceneObject& container = side == BattleSide::Attacker ? *attackerPipContainer : *defenderPipContainer;
    for (const BattleReportFleet& fleet : item->battleReport->fleets) {
        if (fleet.side != side) {
            continue;
        }
        for (const BattleShipResult& result : fleet.ships) {
            // A hull that this codex does not know has no icon to show.
            const Shared<ShipDefinition>* definition =
                result.ship ? CodexDefinition::instance->shipDefinitions.Find(result.ship->hull) : nullptr;
            if (!definition) {
                continue;
            }
            // miniShipIcon is the pattern for every icon. Each copy is placed in its side's
            // container and switched on explicitly, so the pattern itself can stay hidden.
            const Ref<Picture> icon = CopyOf(*miniShipIcon, &container);
            SpriteExtensions::SetShipCategoryIcon(*icon, (*definition)->category);
            icon->SetColor(result.destroyed ? DestroyedTint : Color::White());
            icon->Object().SetActive(true);
            miniShipIcons.push_back(icon);
        }
    }
}

// The kit's layout gives the row the height of its taller side; this only asks for it again.
void BattleReportMailItem::Resize() {
    Object().SendUpwards(BehaviourExtensions::AlignContentMessage);
}

void BattleReportMailItem::OnEnable() {
    Resize();
    WhileEnabled(viewButton->OnClick, &BattleReportMailItem::ViewButton_OnClick);
}

void BattleReportMailItem::ViewButton_OnClick() {
    // The button may be tapped before a mail is set, hence the check. Load takes its report by
    // value and sorts that copy, so the fleets in the mail keep their order.
    if (item && item->battleReport) {
        if (const Ref<FleetBattleReportWindow> window = GameWindowController::OpenFleetBattleReport()) {
            window->Load(*item->battleReport);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
