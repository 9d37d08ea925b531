#pragma once

#include "ui/lists/TemplateList.h"
#include "ui/windows/SingleViewController.h"
#include "windows/economy/modules/ModuleWindow.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
struct ResearchDefinition;
struct ResearchItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Researchs {

class ResearchScrollItem;

/// One column of research lines. It passes its rows' taps on as its own.
class ResearchScrollArea : public TemplateList<ResearchScrollItem> {
public:
    /// The line, and the level that its research button would start.
    Event<const Shared<ResearchDefinition>&, const ResearchItemDefinition&> OnClick;

protected:
    void OnItemAdded(ResearchScrollItem& row) override;
    void OnItemRemoved(ResearchScrollItem& row) override;

private:
    void Row_OnClick(const Shared<ResearchDefinition>& definition, const ResearchItemDefinition& level);
};

/// The research lab: every research line with the parts gathered for its next level, and the lab's own upgrade.
class ResearchWindow : public ModuleWindow {
public:
    Ref<ScrollingArea> scrollingArea;
    Ref<ResearchScrollArea> topList;
    Ref<ResearchScrollArea> bottomList;
    Ref<UISubmenuButton> researchButton;
    Ref<SceneObject> researchContainer;

    /// These three read the station that the managers hold.
    static bool IsMax(const ResearchDefinition& definition);
    static bool IsResearching(const std::string& id);
    /// The share of the next level's parts that the station holds. Counts of 0 parts give 0. Only for a line below its
    /// last level.
    static float Progress(const ResearchDefinition& definition, int& current, int& required);
    static float Progress(const ResearchDefinition& definition);
    /// The order of the rows: the line being researched, then the others by progress, then those at their last level.
    static std::vector<Shared<ResearchDefinition>> Sorted(std::vector<Shared<ResearchDefinition>> lines);

    void ViewResearch() { ShowPage(*researchContainer); }
    void ViewUpgrade() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void ShowPage(const SceneObject& page);
    void Fill();
    void List_OnClick(const Shared<ResearchDefinition>& definition, const ResearchItemDefinition& level);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
