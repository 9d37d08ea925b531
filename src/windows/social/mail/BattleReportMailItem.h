#pragma once

#include "model/battles/BattleSide.h"
#include "windows/social/mail/MailList.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Mail {

/// A battle report in the conversation: the outcome for the player, the kind of battle, when it ended, and a small icon
/// for every ship on each side. Its button opens the whole report.
class BattleReportMailItem : public BaseMailItem {
public:
    Ref<BaseTextDisplay> dateText;
    Ref<BaseTextDisplay> fleetState;
    Ref<BaseTextDisplay> typeText;
    Ref<GenericButton> viewButton;
    Ref<Picture> miniShipIcon;
    Ref<SceneObject> attackerPipContainer;
    Ref<SceneObject> defenderPipContainer;
    std::vector<Ref<Picture>> miniShipIcons;

    /// Whether the player's own fleet was on the winning side. A draw, a neutral side or no fleet of theirs is a
    /// defeat.
    static bool IsVictory(const BattleReport& report, std::string_view playerId);

    void Set(const Shared<MailBoxItem>& mail, bool alignRight) override;
    void Populate(BattleSide side);
    void Resize();

protected:
    void OnEnable() override;

private:
    void ViewButton_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
