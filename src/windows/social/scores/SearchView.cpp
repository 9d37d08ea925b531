/*
 * Runs a name search as three pages of which one shows at a time: the form, a loading page and the
 * results. Either search button leads to Search, which shows the loading page, asks ClientManager
 * for matches and hands the reply to SearchResultsView. That view rebuilds its rows from the ids,
 * each row showing a player's or a corporation's name. The searches counter ties each reply to the
 * request that is still current.
 */
#include "windows/social/scores/SearchView.h"

#include "ui/controls/GenericButton.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Windows {

// Each setter switches on its own label and switches off the other, so a row works for either kind
// whatever it showed before.
void SearchResultItem::SetPlayer(const std::string& id) {
    usernameDisplay->Object().SetActive(true);
    allianceDisplay->Object().SetActive(false);
    usernameDisplay->Set(id);
}

void SearchResultItem::SetCorporation(const std::string& id) {
    usernameDisplay->Object().SetActive(false);
    allianceDisplay->Object().SetActive(true);
    allianceDisplay->Set(id);
}

void SearchResultsView::ShowPlayerResults(const std::vector<std::string>& ids) {
    Show(ids, false);
}

void SearchResultsView::ShowCorporationResults(const std::vector<std::string>& ids) {
    Show(ids, true);
}

void SearchResultsView::Show(const std::vector<std::string>& ids, bool isCorporation) {
    emptyResult->SetActive(ids.empty());
    rows.Clear();
    for (const std::string& id : ids) {
        const Ref<SearchResultItem> row = rows.Add();
        if (isCorporation) {
            row->SetCorporation(id);
        } else {
            row->SetPlayer(id);
        }
        row->Object().SetActive(true);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

bool SearchView::IsLoading() const {
    return loading->IsActiveSelf();
}

void SearchView::ViewSearch() {
    playerField->Reset();
    corporationField->Reset();
    views.Show(form);
}

void SearchView::OnCreate() {
    views = SingleViewController(form, loading, resultsPage);
}

void SearchView::OnEnable() {
    WhileEnabled(playerSearchButton->OnClick, &SearchView::PlayerSearchButton_OnClick);
    WhileEnabled(corporationSearchButton->OnClick, &SearchView::CorporationSearchButton_OnClick);
    WhileEnabled(backButton->OnClick, &SearchView::ViewSearch);
    // Returning to the view starts from an empty form, which also takes down a loading page left
    // by a search that was still running.
    ViewSearch();
}

void SearchView::OnDisable() {
    // Moving the counter on makes replies still on their way stale. If search 1 is running,
    // leaving makes the counter 2 and the next search is 3, so the late reply carrying 1 is
    // dropped.
    ++searches;
}

void SearchView::PlayerSearchButton_OnClick() {
    Search(*playerField, false);
}

void SearchView::CorporationSearchButton_OnClick() {
    Search(*corporationField, true);
}

void SearchView::Search(TextInputElement& field, bool isCorporation) {
    // The loading page itself is the busy flag, so a second search cannot start until the first
    // one's page has been replaced.
    if (IsLoading() || !field.Validate()) {
        return;
    }
    views.Show(loading);
    const int asked = ++searches;
    auto show =
        IfEnabled(this, [this, isCorporation, asked](const std::vector<std::string>& found, const OptionalError&) {
            if (asked != searches) {
                return;
            }
            views.Show(resultsPage);
            if (isCorporation) {
                results->ShowCorporationResults(found);
            } else {
                results->ShowPlayerResults(found);
            }
        });
    if (isCorporation) {
        ClientManager::SearchForCorporation(field.GetText(), Limit, std::move(show));
    } else {
        ClientManager::SearchForPlayer(field.GetText(), Limit, std::move(show));
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
