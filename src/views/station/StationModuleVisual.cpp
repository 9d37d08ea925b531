/*
 * Shows the name, level and work of one module on its label and circles. Refresh reads the
 * station, chooses one job out of the module's queues and derives from it both the text and the
 * State, which SetState passes on to Recolor for the tint and size of the circles.
 */
#include "views/station/StationModuleVisual.h"

#include "base/Culture.h"
#include "base/Waves.h"
#include "engine/scene/Time.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"

namespace Com::Brenmoor::Talvane {
namespace {

using State = StationModuleVisualAttachment::State;

constexpr Color CompleteText{0.5F, 1, 0.5F};

Color ColorOf(State state, float alpha) {
    switch (state) {
    case State::Complete:
        return {0, 1, 0, alpha};
    case State::Busy:
        return {0.5F, 0.5F, 0, alpha};
    default:
        return {1, 1, 1, alpha};
    }
}

std::vector<QueueType> QueuesOf(ModuleType module) {
    switch (module) {
    case ModuleType::ControlCenter:
        return {QueueType::UpgradeModule};
    case ModuleType::ShipYard:
        return {QueueType::BuildShip, QueueType::Fleet};
    case ModuleType::WorkShop:
        return {QueueType::Crafting};
    case ModuleType::ResearchLab:
        return {QueueType::Research};
    case ModuleType::DroneBay:
        return {QueueType::DroneLarge, QueueType::DroneMedium, QueueType::DroneSmall};
    }
    return {};
}

std::optional<Production> FurthestJob(const Station& station, ModuleType module) {
    std::optional<Production> furthest;
    for (const QueueType queue : QueuesOf(module)) {
        const std::optional<Production> job = station.GetProduction(queue);
        // Several queues can run at once, but the label has room for one figure. With jobs at 40
        // and 75 percent it shows 75; on a tie the queue listed first in QueuesOf wins.
        if (job && (!furthest || job->Progress() > furthest->Progress())) {
            furthest = job;
        }
    }
    return furthest;
}

} // namespace

void StationModuleVisualAttachment::SetState(State newState) {
    state = newState;
    Recolor();
}

void StationModuleVisualAttachment::OnCreate() {
    // Has to be read before the first Recolor, which sets the scale from this value each time, so
    // that the pulse does not add up.
    startScale = circleContainer->LocalScale();
    Recolor();
}

void StationModuleVisualAttachment::Recolor() {
    const double time = Time::GameTime();
    const Color color = ColorOf(state, 0.3F + 0.2F * PingPong(time));
    circleA->SetTint(color);
    circleB->SetTint(color);
    // Work in progress or done makes the circles swing by 0.1 around the starting scale, while an
    // idle module returns to exactly that scale.
    circleContainer->SetLocalScale(startScale + (state == State::Idle ? 0 : 0.1F * static_cast<float>(std::sin(time))));
}

// The stage is padded to two digits, as in Station_ShipYard_03. StationModuleSprite uses this name
// both to find the template and to tell whether the right visual is already there.
std::string StationModuleVisual::ResourceName(ModuleType module, int stage) {
    return Format("Station_{0}_{1:00}", EnumName(module), stage);
}

std::optional<StationModule> StationModuleVisual::Module() const {
    return station ? station->GetModule(stationModule) : std::nullopt;
}

void StationModuleVisual::Refresh() {
    // Without a station the label stays as it is.
    if (!station) {
        return;
    }
    nameAttachment->nameLabel->SetText(Title());
    nameAttachment->alertIcon->SetActive(station->HasAlert(stationModule));

    BaseTextDisplay& stateLabel = *nameAttachment->stateLabel;
    const std::optional<Production> job = FurthestJob(*station, stationModule);
    // The idle case comes first because the other two read the job.
    if (!job) {
        stateLabel.SetText("{T:Module_Idle}");
        visualAttachment->SetState(State::Idle);
    } else if (job->IsComplete()) {
        stateLabel.SetText(ColorPallet::SetColorTag("<b>100%</b>", CompleteText));
        visualAttachment->SetState(State::Complete);
    } else {
        stateLabel.SetText(DisplayFormat("{0:N0}%", job->Progress() * 100));
        visualAttachment->SetState(State::Busy);
    }
}

std::string StationModuleVisual::Title() const {
    const std::string id(EnumName(stationModule));
    const Shared<ModuleDefinition> definition = CodexDefinition::instance->moduleDefinitions.ValueOr(id);
    const std::string name = definition ? definition->name : id;
    const std::optional<StationModule> module = Module();
    // Stored levels count from zero, so level 0 reads (1), and (0) is left for a module that the
    // station does not have. If the codex has no definition, the enum name stands in for the
    // title.
    return name + " " + ColorPallet::SetColorTag(Format("({0})", module ? module->level + 1 : 0), ColorPallet::Level);
}

} // namespace Com::Brenmoor::Talvane
