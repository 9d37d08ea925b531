#pragma once

#include "base/Shared.h"
#include "client/ErrorText.h"
#include "model/battles/PvPChallengeRequest.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class FormSwitch;
class GenericButton;
class InputElement;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class DispatchFleetRestrictions;
class InstantBattleShipDisplay;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Windows::PvP {

/// The terms of a new duel: the ship classes that may fight, whether subsystems count, and where it is fought.
class PvPChallengeSetupView final : public Component {
public:
    Ref<BaseTextDisplay> setupTargetLabel;
    Ref<GenericButton> setupButton;
    Ref<InputElement> corvetteButton;
    Ref<InputElement> destroyerButton;
    Ref<InputElement> battleshipButton;
    Ref<InputElement> titanButton;
    Ref<Picture> corvette;
    Ref<Picture> destroyer;
    Ref<Picture> battleship;
    Ref<Picture> titan;
    Ref<SceneObject> subsystemContainer;
    Ref<SceneObject> sectorTypeContainer;
    Ref<FormSwitch> subsystemSwitch;
    /// In the order of the sector types, each with the picture that shows whether it is chosen.
    std::vector<Ref<InputElement>> sectorButtons;
    std::vector<Ref<Picture>> sectorIcons;

    FleetDispatchRestrictions restriction;

    SectorType GetSectorType() const { return sectorType; }
    void Set(const std::string& username);
    void Refresh();
    void ToggleType(ShipCategory category);

protected:
    void OnEnable() override;

private:
    void SelectSector(SectorType type);

    SectorType sectorType = SectorType::Space;
};

/// Offers another player a duel, or follows one that has been offered, while both sides choose their fleets, until
/// the battle starts, the duel is called off or it runs out of time.
class PvPChallengeWindow final : public GameEventWindow {
public:
    Ref<PvPChallengeSetupView> setupContainer;
    Ref<SceneObject> loadingContainer;
    Ref<SceneObject> awaitingContainer;
    Ref<SceneObject> pendingContainer;
    Ref<SceneObject> canceledContainer;
    Ref<DispatchFleetRestrictions> restrictionDisplay;
    Ref<GenericButton> attackerSelectFleetButton;
    Ref<GenericButton> defenderSelectFleetButton;
    Ref<GenericButton> cancelButton;
    Ref<Picture> sectorTypeIcon;
    Ref<BaseTextDisplay> attacker;
    Ref<BaseTextDisplay> defender;
    Ref<SceneObject> awaitingAttacker;
    Ref<SceneObject> awaitingDefender;
    Ref<SceneObject> attackerReady;
    Ref<SceneObject> defenderReady;
    Ref<InstantBattleShipDisplay> attackerShipTemplate;
    Ref<InstantBattleShipDisplay> defenderShipTemplate;

    const std::string& Username() const { return username; }
    const std::optional<std::string>& ChallengeId() const { return challengeId; }
    Shared<PvPChallengeRequest> Challenge() const { return challenge; }

    /// A new duel against that player.
    void Set(const std::string& opponent);
    /// A duel that has been offered already.
    void SetExisting(const PvPChallengeRequest& existing);

    /// Reopens the opponent's profile, unless the duel has been sent.
    void OnClickClose() override;

protected:
    void OnEnable() override;
    void SecondTick() override { Refresh(); }

private:
    void ShowPane(const Ref<SceneObject>& pane);
    void Refresh();
    void Send();
    void OnSent(const ErrorText& error, const std::optional<std::string>& id);
    void SelectFleet();
    void Cancel();
    bool IsOwnId(const std::string& id) const;

    std::string username;
    std::optional<std::string> challengeId;
    Shared<PvPChallengeRequest> challenge;
    bool returnToProfile = true;
    std::optional<UITemplateList<InstantBattleShipDisplay>> attackerShips;
    std::optional<UITemplateList<InstantBattleShipDisplay>> defenderShips;
};

} // namespace Com::Brenmoor::Talvane::Windows::PvP
