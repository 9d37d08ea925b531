/*
 * Fills the header of a battle from its initial data: the countdown, the kind of battle and the
 * two corporations. Both sides go through the same helper, so a side without a corporation looks
 * alike on either.
 */
#include "battle/hud/BattleInfoHeader.h"

#include "model/UsernameUtils.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/TranslationConsts.h"
#include "world/battle/BattleInitData.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

void ShowCorporation(const std::optional<std::string>& id, BaseTextDisplay& name, CorporationFactionIcon& icon) {
    name.SetText(id ? UsernameUtils::Pretty(*id) : "...");
    if (id) {
        icon.Set(id);
    } else {
        // Clears the icon that an earlier battle may have left, to match the dots in the name.
        icon.SetNone();
    }
}

} // namespace

void BattleInfoHeader::Set(const BattleInitData& initData, bool isLive) {
    // A battle that is not live hides the timer, though its end time is set all the same.
    timerText->Object().SetActive(isLive);
    timerText->Set(initData.endAt, TimestampText::DisplayMode::TimeUntilMS);
    battleTypeHeader->SetText(TranslationConsts::BattleTypeLabel(initData.battleType));
    ShowCorporation(initData.attackingCorpId, *attackingCorpName, *attackingCorpIcon);
    ShowCorporation(initData.defendingCorpId, *defendingCorpName, *defendingCorpIcon);
}

} // namespace Com::Brenmoor::Talvane::Battles
