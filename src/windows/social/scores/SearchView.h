#pragma once

#include "client/ClientManager.h"
#include "engine/scene/Component.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class GenericButton;
class TextInputElement;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One name found: a player's or a corporation's.
class SearchResultItem : public Component {
public:
    Ref<UsernameDisplay> usernameDisplay;
    Ref<AllianceNameDisplay> allianceDisplay;

    void SetPlayer(const std::string& id);
    void SetCorporation(const std::string& id);
};

/// The names that a search found, or a notice that it found none.
class SearchResultsView : public Component {
public:
    Ref<SceneObject> emptyResult;
    Ref<SearchResultItem> rowTemplate;

    const std::vector<Ref<SearchResultItem>>& Rows() const { return rows.All(); }
    void ShowPlayerResults(const std::vector<std::string>& ids);
    void ShowCorporationResults(const std::vector<std::string>& ids);

protected:
    void OnCreate() override { rows = UITemplateList(rowTemplate); }

private:
    void Show(const std::vector<std::string>& ids, bool isCorporation);

    UITemplateList<SearchResultItem> rows;
};

/// Finds players or corporations by a part of their names: a form, then a wait, then what was found.
class SearchView : public Component {
public:
    static constexpr int Limit = 6;

    Ref<SceneObject> form;
    Ref<SceneObject> loading;
    Ref<SearchResultsView> results;
    /// The results with the way back to the form.
    Ref<SceneObject> resultsPage;
    Ref<TextInputElement> playerField;
    Ref<TextInputElement> corporationField;
    Ref<GenericButton> playerSearchButton;
    Ref<GenericButton> corporationSearchButton;
    Ref<GenericButton> backButton;

    bool IsLoading() const;
    /// Empties both fields and shows the form.
    void ViewSearch();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerSearchButton_OnClick();
    void CorporationSearchButton_OnClick();
    void Search(TextInputElement& field, bool isCorporation);

    SingleViewController views;
    /// Counts the searches asked for, and the times the view was left, so that a reply to an older search is dropped.
    int searches = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows
