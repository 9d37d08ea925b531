#pragma once

#include "client/GameEventBehaviour.h"
#include "model/station/Skills.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class InputItem;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// One skill. Holding its button adds points ever faster, previewing them in the station itself; letting go sends them.
class FleetSkillsItem : public GameEventBehaviour {
public:
    static constexpr int MaxSkillLevel = 30;

    SkillType skillType{};

    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> bonusLabel;
    Ref<BaseTextDisplay> incrementLabel;
    Ref<GenericButton> incrementButton;
    std::vector<Ref<Picture>> pips;

    // Both are translation markers.
    static std::string GetName(SkillType type);
    static std::string GetBonus(SkillType type);

protected:
    void OnEnable() override;
    void OnDisable() override { EndPress(false); }
    void OnUpdate() override;
    void OnStationUpdated() override;

private:
    /// What holds from the moment the button goes down, whatever the server sends meanwhile.
    struct Press {
        int baseLevel;
        int mostPoints;
        int increment = 0;
        float progress = 0;
    };

    void Increment_OnInteraction(InputElement& element, InputItem& item);
    void EndPress(bool sends);
    bool CanRaise() const;

    std::optional<Press> press;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
