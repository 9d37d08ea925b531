#pragma once

#include "base/Color.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class Picture;
class ProgressBar;
struct WarSideStats;
struct WarStats;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// The enemy ships that one side of a war has destroyed, by class.
class CorporationWarStatsSideDisplay : public Component {
public:
    Ref<BaseTextDisplay> corvettesDestroyed;
    Ref<BaseTextDisplay> destroyersDestroyed;
    Ref<BaseTextDisplay> battleshipsDestroyed;
    Ref<BaseTextDisplay> titansDestroyed;
    Ref<BaseTextDisplay> otherDestroyed;

    void Load(const WarSideStats* stats);
};

/// The standing of one war: both scores, a bar split between them, and the ships each side has destroyed.
class CorporationWarStatsDisplay : public Component {
public:
    static constexpr Color BehindColor{0.8F, 0.3F, 0.3F, 1};
    static constexpr Color AheadColor{0.3F, 0.8F, 0.3F, 1};

    Ref<BaseTextDisplay> leftScoreText;
    Ref<BaseTextDisplay> rightScoreText;
    Ref<CorporationWarStatsSideDisplay> leftSide;
    Ref<CorporationWarStatsSideDisplay> rightSide;
    Ref<SceneObject> loader;
    Ref<SceneObject> content;
    /// Its filled part is the left side's share, and the track behind it the right side's.
    Ref<ProgressBar> scoreBar;
    Ref<Picture> leftBar;
    Ref<Picture> rightBar;
    /// Either may be missing.
    Ref<AllianceNameDisplay> leftName;
    Ref<AllianceNameDisplay> rightName;

    /// The left side's share of the bar, for the two scores (absent for a side without statistics).
    static float LeftShare(std::optional<int> left, std::optional<int> right);

    const std::string& WarId() const { return warId; }
    void Load(const std::string& war, const std::string& leftSideId, const std::string& rightSideId);
    void Reload();

protected:
    void OnEnable() override;

private:
    void OnWarStatsResponse(const Shared<WarStats>& stats);

    std::string warId;
    std::string leftId;
    std::string rightId;
};

/// Two allied corporations, side by side.
class CorporationAllianceStatsDisplay : public Component {
public:
    Ref<AllianceNameDisplay> leftName;
    Ref<AllianceNameDisplay> rightName;

    void Load(const std::string& leftSideId, const std::string& rightSideId);
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
