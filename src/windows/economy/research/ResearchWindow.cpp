/*
 * Runs the research lab window: it sorts the research lines, deals them into two columns and
 * switches between the research and upgrade pages. Each station update clears and rebuilds both
 * columns, so rows keep nothing from one update to the next. A tap travels from the row through
 * its ResearchScrollArea to List_OnClick, which opens the unlock view for that level.
 */
#include "windows/economy/research/ResearchWindow.h"

#include "base/Numbers.h"
#include "client/managers/StationManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"
#include "windows/economy/research/ResearchScrollItem.h"
#include "windows/economy/research/ResearchUnlockView.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace Windows::Researchs {

// Add and Remove must name the same object and method, or a removed row would stay connected to
// this column.
void ResearchScrollArea::OnItemAdded(ResearchScrollItem& row) {
    row.OnClick.Add(this, &ResearchScrollArea::Row_OnClick);
}

void ResearchScrollArea::OnItemRemoved(ResearchScrollItem& row) {
    row.OnClick.Remove(this, &ResearchScrollArea::Row_OnClick);
}

void ResearchScrollArea::Row_OnClick(const Shared<ResearchDefinition>& definition,
                                     const ResearchItemDefinition& level) {
    OnClick(definition, level);
}

bool ResearchWindow::IsMax(const ResearchDefinition& definition) {
    // Levels count from 0, so a line with 3 levels is done at 2. The signed size matters for an
    // empty list: its limit is -1, which a line without a level already meets.
    return StationManager::station->research.GetLevel(definition._id) >= std::ssize(definition.levels) - 1;
}

bool ResearchWindow::IsResearching(const std::string& id) {
    const auto& job = StationManager::station->production.research;
    return job && job->research_id == id;
}

float ResearchWindow::Progress(const ResearchDefinition& definition, int& current, int& required) {
    const Station& station = *StationManager::station;
    const int level = station.research.GetLevel(definition._id);
    // Precondition: the line is below its last level, since at() throws when there is no next one.
    required = definition.levels.at(static_cast<std::size_t>(level + 1)).partCount;
    current = station.inventory.CountOf(definition.partItem);
    if (!CodexDefinition::instance->useNewReasearchCounts) {
        // The old counts are totals over all levels, so what the done levels took is set aside.
        const int previous = level >= 0 ? definition.levels.at(static_cast<std::size_t>(level)).partCount : 0;
        // With totals of 10 and 30 for the first two levels, level 0 done and 25 parts held, this
        // gives 15 of 20, a ratio of 0.75. The cap keeps surplus parts from going past the
        // requirement.
        current = std::min(current - previous, required - previous);
        required -= previous;
    }
    return Ratio(current, required);
}

float ResearchWindow::Progress(const ResearchDefinition& definition) {
    int current = 0;
    int required = 0;
    return Progress(definition, current, required);
}

std::vector<Shared<ResearchDefinition>> ResearchWindow::Sorted(std::vector<Shared<ResearchDefinition>> lines) {
    // A key rather than a comparison of pairs: the two must order every pair the same way round.
    const auto key = [](const Shared<ResearchDefinition>& line) {
        if (IsResearching(line->_id)) {
            return std::pair(0, 0.0F);
        }
        // This has to come before Progress, which cannot be asked about a line at its last level.
        if (IsMax(*line)) {
            return std::pair(2, 0.0F);
        }
        // Negated because the sort is ascending: 0.75 becomes -0.75 and lands ahead of 0.2.
        return std::pair(1, -Progress(*line));
    };
    std::vector<std::pair<std::pair<int, float>, Shared<ResearchDefinition>>> keyed;
    keyed.reserve(lines.size());
    for (Shared<ResearchDefinition>& line : lines) {
        // The move only takes effect inside emplace_back, after key has read the line. It empties
        // this function's own copy of the list, not the codex's.
        keyed.emplace_back(key(line), std::move(line));
    }
    // Lines with equal keys keep their codex order, so rows don't swap places between updates
    // without cause.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<Shared<ResearchDefinition>> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) {
        sorted.push_back(std::move(entry.second));
    }
    return sorted;
}

void ResearchWindow::ViewUpgrade() {
    ShowPage(infoView->Object());
}

void ResearchWindow::OnCreate() {
    // Has to run before the first ShowPage, which relies on views.
    views = SingleViewController(researchContainer, infoView);
}

void ResearchWindow::OnEnable() {
    ModuleWindow::OnEnable();
    WhileEnabled(researchButton->OnClick, &ResearchWindow::ViewResearch);
    WhileEnabled(topList->OnClick, &ResearchWindow::List_OnClick);
    WhileEnabled(bottomList->OnClick, &ResearchWindow::List_OnClick);
    // Enabling the window leads back to the research page, whichever page was open before.
    ViewResearch();
    Fill();
}

void ResearchWindow::OnStationUpdated() {
    ModuleWindow::OnStationUpdated();
    Fill();
}

void ResearchWindow::ShowPage(const SceneObject& page) {
    // The page is recognised by its address, so anything other than researchContainer counts as
    // the upgrade page.
    researchButton->SetHighlightOrEnabled(researchContainer == &page);
    upgradeButton->SetHighlightOrEnabled(researchContainer != &page);
    views.Show(page);
}

void ResearchWindow::Fill() {
    topList->Clear(true);
    bottomList->Clear(true);
    const std::vector<Shared<ResearchDefinition>> lines = Sorted(CodexDefinition::instance->researchDefinitions);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Even positions go left and odd ones right, so the order reads across: of 5 lines the
        // left column gets 0, 2 and 4, the right one 1 and 3.
        ResearchScrollArea& column = index % 2 == 0 ? *topList : *bottomList;
        const Ref<ResearchScrollItem> row = column.Create();
        row->Set(lines[index]);
        column.Add(row);
    }
    scrollingArea->AlignContent();
}

void ResearchWindow::List_OnClick(const Shared<ResearchDefinition>& definition, const ResearchItemDefinition& level) {
    // The level has to be the line's own element, because ResearchUnlockView::Set looks it up by
    // address.
    GameWindowController::FillAndOpenWindow<ResearchUnlockView>(
        [&](ResearchUnlockView& view) { view.Set(definition, level); });
}

} // namespace Windows::Researchs

void GameWindowController::OpenResearch() {
    LoadAndOpenWindow<Windows::Researchs::ResearchWindow>();
}

} // namespace Com::Brenmoor::Talvane
