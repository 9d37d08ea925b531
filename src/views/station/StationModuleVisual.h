#pragma once

#include "client/GameEventBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "model/station/StationModule.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

/// The label of a module.
class StationModuleNameAttachment final : public Component {
public:
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> stateLabel;
    Ref<SceneObject> alertIcon;
};

/// Two circles around a module, which tell the state of its job by their colour and pulse while there is one.
class StationModuleVisualAttachment final : public Component {
public:
    enum class State { Idle, Busy, Complete };

    Ref<SceneObject> circleContainer;
    Ref<SpriteRenderer> circleA;
    Ref<SpriteRenderer> circleB;

    State CurrentState() const { return state; }
    void SetState(State newState);

protected:
    void OnCreate() override;
    void OnUpdate() override { Recolor(); }

private:
    void Recolor();

    State state = State::Idle;
    Vector3 startScale{1};
};

/// One stage of a module, with its name, its level and the progress of its job.
class StationModuleVisual final : public GameEventBehaviour {
public:
    Ref<StationModuleNameAttachment> nameAttachment;
    Ref<StationModuleVisualAttachment> visualAttachment;
    ModuleType stationModule = ModuleType::ControlCenter;

    /// The template for a stage, such as "Station_ShipYard_03".
    static std::string ResourceName(ModuleType module, int stage);

    std::optional<StationModule> Module() const;
    void Refresh();

protected:
    void OnStationUpdated() override { Refresh(); }
    void SecondTick() override { Refresh(); }

private:
    std::string Title() const;
};

} // namespace Com::Brenmoor::Talvane
