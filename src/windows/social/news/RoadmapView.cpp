#include "windows/social/news/RoadmapView.h"

#include "base/Culture.h"
#include "base/Utf8.h"
#include "client/managers/NotificationFlags.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"

namespace Com::Brenmoor::Talvane::Windows::News {

std::string RoadmapListItem::StatusOf(const std::string& state) {
    const char* colour = "CCCCCC";
    if (state == "completed") {
        colour = "00FF00";
    } else if (state == "testing") {
        colour = "FF8800";
    } else if (state == "development") {
        colour = "FF0000";
    } else if (state == "pending") {
        colour = "FFFFFF";
    }
    return "<color=#" + std::string(colour) + ">" + TextTools::AsLiteral(Utf8::ToUpper(state)) + "</color>";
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
