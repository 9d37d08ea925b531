#pragma once

#include "engine/scene/Component.h"
#include "views/WorldViews.h"

#include <set>

namespace Com::Brenmoor {
class AudioListener;
class Camera;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class InputElement;
class Picture;
class RingMesh;
class TutorialBehaviour;
struct BattleInitData;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

class AbilityInteractionManager;
class BattleInfoHeader;
class BattleShipList;
class BattleShipListItem;
class CameraTracker;
class EntityVisual;
class GameWorld;
class GeneralInteractionManager;
class IBattleInteraction;
class ReplayInteractionManager;
class ShipHud;
class TacticalCamera;

/// The battle screen, live or replayed: the world, and the lists, header and controls around it. It keeps what the
/// player has selected, picks the ship under each touch, and hands both to the interaction that is current.
class GameWindow final : public Component, public IBattleView {
public:
    /// The smallest touch radius of a ship.
    static constexpr float ShipTapRadius = 6.7F;
    /// How far a drag has to leave its ship before the line is shown.
    static constexpr float ShipMoveRadius = 5;

    // Set by the template.
    Ref<TacticalCamera> gameCamera;
    Ref<CameraTracker> cameraTracker;
    /// What a recording of the battle sees and hears.
    Ref<Camera> recordingCamera;
    Ref<AudioListener> recordingListener;
    Ref<GameWorld> world;
    Ref<BattleShipList> leftShipList;
    Ref<BattleShipList> rightShipList;
    Ref<ShipHud> selfShip;
    Ref<SceneObject> battleReplayUI;
    Ref<SceneObject> spectatorUI;
    Ref<BattleInfoHeader> infoHeader;
    Ref<SceneObject> awaitingStartContainer;
    Ref<GeneralInteractionManager> generalInteraction;
    Ref<AbilityInteractionManager> abilityInteraction;
    Ref<ReplayInteractionManager> replayInteraction;
    Ref<InputElement> cameraToggleButton;
    Ref<Picture> cameraToggleIcon;
    Ref<InputElement> exitButton;
    Ref<InputElement> callForAidButton;
    Ref<SceneObject> callForAidSuccess;

    void ServerEventEnter(const Shared<BattleReplayData>& data, bool isLive) override;
    void ServerEventExit() override;
    void ServerEventResult(const BattleResult& result) override;

    TutorialBehaviour& Tutorial() const;
    bool IsLiveBattle() const;

    /// The player's own ship that takes the orders.
    const Ref<EntityVisual>& SelectedShip() const { return selectedShip; }
    /// The selected ship of another owner.
    const Ref<EntityVisual>& TargettedShip() const { return targettedShip; }

    /// Makes the ship the selected or the targeted one, by its owner. What cannot be selected changes nothing.
    void SelectShip(const Ref<EntityVisual>& ship);
    void SetSelectedShip(Ref<EntityVisual> ship);
    void SetTargetShip(Ref<EntityVisual> ship);

    // Where the player gives no orders, both of these lead to mere watching.
    void ChangeToAbilityMode();
    void ChangeToGeneralMode();

    static bool IsMine(const Ref<EntityVisual>& ship);
    static bool IsValidSelection(const Ref<EntityVisual>& ship);
    bool IsInTouchRange(const EntityVisual& target, Vector2 position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static inline std::set<std::string> BattlesCalledForAid;
    static inline bool isFirstRun = true;

    void ClearShipLists();
    void AddToShipList(EntityVisual& ship, bool wasWarpIn);
    void AssignShipColors();
    void RealignCamera();
    void TrackCameraFromSelf();
    void UpdateBattleEdge(float radius);
    void UpdateTacticalCircles();
    void OfferCallForAid(const BattleInitData& start);

    void EnsureSelectionsValid();
    void SetSelection(EntityVisual& ship, bool selected) const;
    /// The nearest ship within reach of a point of the battle plane.
    Ref<EntityVisual> Touch(Vector2 position) const;
    float SectionRadius(const EntityVisual& target) const;

    void ListenToCamera();
    void RecordIfReady(bool isReady);
    void World_OnCreateEntity(EntityVisual& visual, bool wasWarpIn);
    void World_OnDestroyEntity(EntityVisual& visual);
    void ShipList_OnClickItem(BattleShipListItem& item, bool wasDoubleTap);
    void CameraToggleButton_OnClick();
    void CallForAidButton_OnClick();
    void ExitButton_OnClick();

    /// One of the three, which live as long as the screen.
    IBattleInteraction* currentInteraction = nullptr;
    Ref<EntityVisual> selectedShip;
    Ref<EntityVisual> targettedShip;
    Ref<RingMesh> areaEdgeBarrier;
    float calledForAidTimer = 0;
};

/// Builds the hidden battle screen, attaches it to the `WorldController`, and registers the result popup.
void CreateBattleScreen();

} // namespace Com::Brenmoor::Talvane::Battles
