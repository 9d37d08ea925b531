#include "windows/social/news/RoadmapView.h"

#include "base/Culture.h"
#include "base/Utf8.h"
#include "client/managers/NotificationFlags.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"

namespace Com::Brenmoor::Talvane::Windows::News {

std::string RoadmapListItem::StatusOf(const std::string& state) {
    struct KnownState {
        std::string_view name;
        std::string_view colour;
        std::string_view label;
    };
    // The states come as keys; those known are named in the player's language, in capitals as the others are shown.
    static constexpr KnownState States[] = {
        {"completed", "00FF00", "{T:Roadmap_StateCompleted}"},
        {"testing", "FF8800", "{T:Roadmap_StateTesting}"},
        {"development", "FF0000", "{T:Roadmap_StateDevelopment}"},
        {"pending", "FFFFFF", "{T:Roadmap_StatePending}"},
        {"idea", "CCCCCC", "{T:Roadmap_StateIdea}"},
    };
    const auto known = std::ranges::find(States, state, &KnownState::name);
    const std::string colour(known != std::end(States) ? known->colour : "CCCCCC");
    const std::string label =
        known != std::end(States) ? std::string(known->label) : TextTools::AsLiteral(Utf8::ToUpper(state));
    return "<color=#" + colour + ">" + label + "</color>";
}

void RoadmapListItem::Set(const RoadmapManager::RoadmapEntry& entry) {
    titleText->SetText(entry.title);
    descriptionText->SetText(entry.description);
    reasonText->SetText(entry.reason);
    dateText->SetText(DisplayValue(entry.updated.ToLocalTime(), "d"));
    statusText->SetText(StatusOf(entry.state));
    Resize();
}

void RoadmapListItem::Resize() {
    // The row lays itself out at once, the state just after its title and the card around the texts, so that the
    // list around it measures it at its new height.
    BehaviourExtensions::ForceLayoutRebuild(this);
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void RoadmapView::Load() {
    RoadmapManager::Load();
    RoadmapManager::MarkRoadmapSeen();
    NotificationFlags::RoadmapUpdateFlag.SetSeen();
    if (RoadmapManager::HasRoadmap()) {
        Load(RoadmapManager::entries);
    } else {
        loading->SetActive(true);
        scrollArea->Object().SetActive(false);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void RoadmapView::Load(const std::vector<RoadmapManager::RoadmapEntry>& entries) {
    loading->SetActive(false);
    scrollArea->Object().SetActive(true);
    scrollArea->Clear(false);
    for (const RoadmapManager::RoadmapEntry& entry : entries) {
        const Ref<RoadmapListItem> row = scrollArea->Create();
        row->Set(entry);
        scrollArea->Add(row);
    }
}

void RoadmapView::OnEnable() {
    GameEventBehaviour::OnEnable();
    Load();
}

void RoadmapView::OnDisable() {
    scrollArea->Clear(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::News
