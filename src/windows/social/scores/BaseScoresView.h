#pragma once

#include "base/Culture.h"
#include "client/GameEventBehaviour.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Com::Brenmoor::Talvane::Windows {

/// The paging of a leaderboard tab. It keeps the page shown, asks its subclass for a page of rows, and shows only the
/// answer to the latest question: an answer for an earlier page, or one asked before the subclass changed what it
/// lists, is dropped.
template <class Row>
class BaseScoresView : public GameEventBehaviour {
public:
    using OnScores = std::function<void(const std::vector<Row>& rows, int page, int maxPages)>;

    Ref<SceneObject> loading;
    /// The window's page controls, which the tab shown at the time uses.
    Ref<BaseTextDisplay> pageText;
    Ref<GenericButton> backButton;
    Ref<GenericButton> forwardButton;

    int currentPage = 0;
    int maxPages = 1;
    /// Rows on a page; never below 1.
    int PageSize = 8;

    bool CanGoForward() const { return currentPage < maxPages - 1; }
    bool CanGoBack() const { return currentPage > 0; }

    static int ToPageCount(int total, int pageSize) {
        const int size = std::max(pageSize, 1);
        return std::max((std::max(total, 0) + size - 1) / size, 1);
    }

    virtual void Reload() {
        currentPage = std::clamp(currentPage, 0, maxPages);
        PageSize = std::max(PageSize, 1);
        loading->SetActive(true);
        ClearScores();
        UpdateButtons();
        const int asked = ++requests;
        RequestScores(currentPage, PageSize,
                      [view = Ref(this), asked](const std::vector<Row>& rows, int page, int pages) {
                          if (view && view->requests == asked) {
                              view->OnScoresRequest(rows, page, pages);
                          }
                      });
    }

    void OnScoresRequest(const std::vector<Row>& rows, int page, int pages) {
        if (!IsActiveAndEnabled() || page != currentPage) {
            return;
        }
        loading->SetActive(false);
        maxPages = std::max(pages, 1);
        ClearScores();
        for (const Row& row : rows) {
            AddScoreItem(row);
        }
        UpdateButtons();
    }

    void GoForward() {
        if (CanGoForward()) {
            ++currentPage;
            Reload();
        }
    }

    void GoBack() {
        if (CanGoBack()) {
            --currentPage;
            Reload();
        }
    }

protected:
    virtual void RequestScores(int page, int pageSize, OnScores onScores) = 0;
    virtual void AddScoreItem(const Row& row) = 0;
    virtual void ClearScores() = 0;

    /// Every tab binds the shared page controls while it is shown.
    void BindPaging() {
        WhileEnabled(backButton->OnClick, &BaseScoresView::GoBack);
        WhileEnabled(forwardButton->OnClick, &BaseScoresView::GoForward);
    }

    /// Makes the answers to the questions asked so far stale.
    void ForgetRequests() { ++requests; }

    void UpdateButtons() {
        pageText->SetText(DisplayFormat("{0:N0}/{1:N0}", currentPage + 1, maxPages));
        backButton->SetEnabled(CanGoBack());
        forwardButton->SetEnabled(CanGoForward());
    }

private:
    int requests = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows
