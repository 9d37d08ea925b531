/*
 * Keeps the visual of one module in step with the station. Enabling and each station update lead
 * through OnStationUpdated to Reload, which turns the level into a stage and swaps the visual only
 * when the stage differs. Disabling removes it, and OnLateUpdate moves just the container, so the
 * slot's collider stays where it is.
 */
#include "views/station/StationModuleSprite.h"

#include "base/Ranges.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float Parallax = -0.1F;

// Counts the thresholds reached. Level 6 passes 2 and 5 and gives stage 3; levels 0 and 1 give
// stage 1, and 14 or more gives 5, which has to agree with StationModels::StageCount.
int StageOf(int level) {
    constexpr std::array FirstLevelsOfLaterStages{2, 5, 9, 14};
    return 1 + CountIf(FirstLevelsOfLaterStages, [level](int first) { return level >= first; });
}

} // namespace

void StationModuleSprite::Reload(int level) {
    const std::string name = StationModuleVisual::ResourceName(stationModule, StageOf(level));
    if ((current && current->Object().Name() == name) || !Resources::Contains(name)) {
        return;
    }
    Clear();
    current = Resources::Instantiate<StationModuleVisual>(name, container.Get());
    // The check at the top of Reload compares this name, so without it each update would rebuild
    // the visual.
    current->Object().SetName(name);
    current->stationModule = stationModule;
    current->nameAttachment->Get<InputElement>()->OnClick.Add(this, &StationModuleSprite::Input_OnClick);
    current->Refresh();
}

void StationModuleSprite::Clear() {
    if (const Ref<StationModuleVisual> old = std::exchange(current, nullptr)) {
        // It lives to the end of the frame, and must not be drawn over its successor.
        old->Object().SetActive(false);
        old->Object().Destroy();
    }
}

void StationModuleSprite::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(Get<InputElement>()->OnClick, &StationModuleSprite::Input_OnClick);
    // Disabling cleared the visual, so it is rebuilt now and not at the next update.
    OnStationUpdated();
}

void StationModuleSprite::OnDisable() {
    GameEventBehaviour::OnDisable();
    Clear();
}

void StationModuleSprite::OnLateUpdate() {
    // The module's own x shifts the phase, so that neighbours do not rise together.
    const auto wave = static_cast<float>(std::sin(Time::GameTime() + container->Position().x));
    // The container shifts against the camera by a tenth of the camera's x: at x = 5 it moves to
    // -0.5.
    container->SetLocalPosition({Parallax * cameraTracked->Position().x, wave * FloatHeight, 0});
}

void StationModuleSprite::OnStationUpdated() {
    if (station) {
        const std::optional<StationModule> module = station->GetModule(stationModule);
        // A module that the station does not have counts as level 0 and so shows the first stage.
        Reload(module ? module->level : 0);
    }
}

void StationModuleSprite::Input_OnClick() {
    SoundManager::ButtonClick(Object().Position());
    GameWindowController::OpenStationModule(stationModule);
}

} // namespace Com::Brenmoor::Talvane
