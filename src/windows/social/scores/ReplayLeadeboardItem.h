#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "model/battles/BattleReplayInfo.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class GenericButton;
class TimestampText;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One stored battle in a list of replays: both corporations, the players on either side, the score, when and what
/// kind of battle it was, and a button that asks for the replay. The top battles, a corporation's battles and a
/// player's profile list these.
class ReplayLeadeboardItem : public Component {
public:
    Ref<AllianceNameDisplay> attackingCorporation;
    Ref<AllianceNameDisplay> defendingCorporation;
    /// As many as the row has room for; further players are not shown.
    std::vector<Ref<UsernameDisplay>> attackers;
    std::vector<Ref<UsernameDisplay>> defenders;
    Ref<BaseTextDisplay> scoreText;
    Ref<TimestampText> timeText;
    Ref<BaseTextDisplay> typeText;
    Ref<GenericButton> replayButton;

    Event<const BattleReplayInfo&> OnSelected;

    const std::optional<BattleReplayInfo>& ReplayInfo() const { return replayInfo; }
    void Set(const BattleReplayInfo& replay);
    /// Shows the row, which its list now holds `rowsInList` of, a little after the one before it: 0.15 s for the
    /// first and 0.05 s more for each further one. It grows to its size without passing it.
    void FadeIn(std::size_t rowsInList);
    /// Shows the player at each place that has one, and hides the rest.
    static void LoadList(const std::vector<Ref<UsernameDisplay>>& displays, const std::vector<std::string>& ids);

protected:
    void OnEnable() override;

private:
    void ReplayButton_OnClick();

    std::optional<BattleReplayInfo> replayInfo;
};

} // namespace Com::Brenmoor::Talvane::Windows
