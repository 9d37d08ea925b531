#pragma once

#include "client/ErrorText.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
struct FleetDispatchSettings;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

/// The overlay that names the target while a fleet is on its way there.
class FleetDispatchLoader final : public Component {
public:
    Ref<BaseTextDisplay> sectorNameText;
    Ref<BaseTextDisplay> sectorTypeText;
    Ref<BaseTextDisplay> sectorLocationText;
    Ref<Picture> sectorTypeIcon;

    void Set(const FleetDispatchSettings& settings);
};

/// Sends a chosen fleet to its target, waits for the player's status to show it there, and then switches to the view
/// of it. A refusal, or a wait that runs out, ends in the error popup.
class FleetDispatchFlow final : public Component {
public:
    static constexpr float MaxDispatchWaitTime = 9;

    static inline Ref<FleetDispatchFlow> instance;

    Ref<FleetDispatchLoader> disptachContainer;

    /// Warps the fleet onto an item of a region, as soon as no other fleet is out.
    static void DispatchFleet(const FleetDispatchSettings& settings, int fleetId, int warpTargetId);
    static void DispatchToBattle(const FleetDispatchSettings& settings, int fleetId);
    /// Stops waiting, without a message. The request itself is not withdrawn.
    static void CloseAll();
    static bool IsAwaitingDispatch() { return instance && instance->dispatchWait > 0; }
    static void OnStartFleetResponse(const ErrorText& error);

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;

private:
    static Routine StartWhenNoFleetIsOut(int fleetId, std::string sectorId, int warpTargetId);

    void Await(const FleetDispatchSettings& settings);
    void FollowDispatch();

    float dispatchWait = 0;
    bool hasSwitchedView = false;
    /// Counts the lost connections, so that a request is not sent on a later one than it was meant for.
    int connectionID = 0;
};

} // namespace Com::Brenmoor::Talvane::Maps
