#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "ui/lists/TemplateList.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class InputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

NAMED_ENUM(GuideType, int, JoinCreateCorporation = 0, NextMission = 1, BountyAvailable = 2, ViewNews = 3,
           OpenCrates = 4, Achievements = 5);

/// One suggestion of the guide, which opens the window where it is done.
class GuideItem : public Component {
public:
    GuideType type = GuideType::Achievements;
    Ref<BaseTextDisplay> titleText;
    Ref<InputElement> viewButton;

    Event<GuideItem&> OnClickView;

    void Set(GuideType value);

protected:
    void OnEnable() override;
};

/// Passes the taps on its rows on as its own.
class GuideItemList : public TemplateList<GuideItem> {
public:
    Event<GuideItem&> OnClickView;

protected:
    void OnItemAdded(GuideItem& item) override;
    void OnItemRemoved(GuideItem& item) override;

private:
    std::map<GuideItem*, ScopedSubscription> subscriptions;
};

/// Suggests up to three next things to do.
class GuideWindow : public GameEventWindow {
public:
    static constexpr int MostSuggestions = 3;

    Ref<GuideItemList> guideList;

    /// The types of the rows, in order.
    std::vector<GuideType> Suggestions() const;
    /// Whether any crate is held at least once; a crate that is used up hides none behind it.
    static bool HasCrates();

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void GuideList_OnClickView(GuideItem& item);
};

} // namespace Com::Brenmoor::Talvane::Windows
