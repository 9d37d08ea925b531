#pragma once

#include "model/BonusCollection.h"
#include "ui/lists/TemplateList.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
struct HardpointStats;

/// One line of a `StatsList`.
class StatsListItem : public Component {
public:
    Ref<Picture> background;
    Ref<Picture> icon;
    Ref<BaseTextDisplay> label;

    void Set(ShipEffect type, int amount);
    /// The icon is drawn by the template, so a name given for it changes nothing.
    void Set(const std::string& icon);
    void Set(const std::string& icon, const std::string& text);
};

/// The statistics of a weapon or fitting, or a set of ship bonuses, one a line on alternating strips.
class StatsList : public TemplateList<StatsListItem> {
public:
    /// The lines alone, for views with rows of their own. They leave out a speed too small to read.
    static std::vector<std::string> GetStats(const HardpointStats& stats);
    /// These leave out the bonus to the fleet's CPU.
    static std::vector<std::string> GetStats(const ShipEffectBonuses& bonuses);
    /// A percentage of the normal damage: green above 100 and red below.
    static std::string NiceColor(int amount);

    void Set(const HardpointStats& stats);
    void Set(const ShipEffectBonuses& bonuses);

protected:
    void OnItemAdded(StatsListItem& item) override;
};

} // namespace Com::Brenmoor::Talvane
