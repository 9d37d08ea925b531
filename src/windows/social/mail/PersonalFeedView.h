#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "ui/lists/UITemplateList.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
class TimestampText;
struct FeedItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Mail {

/// One entry of the personal feed, with a link to its battle when it tells of one.
class PersonalFeedItem : public Component {
public:
    Ref<BaseTextDisplay> messageLabel;
    Ref<TimestampText> dateLabel;
    Ref<Picture> icon;
    Ref<SceneObject> pvpContainer;
    Ref<BaseTextDisplay> pvpMessage;

    /// The battle of a completed duel, of a started one, or of an attack on a building, in that order.
    static std::optional<std::string> BattleOf(const FeedItem& item);

    void Set(const FeedItem& feedItem);
};

/// The player's own news, newest first, including what arrives while it is shown.
class PersonalFeedView : public Component {
public:
    Ref<PersonalFeedItem> feedItemTemplate;

    const std::vector<Ref<PersonalFeedItem>>& Rows() const { return _feedList.All(); }

    /// At the top.
    void Add(const Shared<FeedItem>& feedItem);
    void Clear() { _feedList.Clear(); }

protected:
    void OnCreate() override { _feedList = UITemplateList(feedItemTemplate); }
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    UITemplateList<PersonalFeedItem> _feedList;
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
