#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class CorporationFactionIcon;
class TimestampText;
struct BattleInitData;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

/// The kind of battle, the time that a live one has left, and the corporations that fight it.
class BattleInfoHeader final : public Component {
public:
    Ref<BaseTextDisplay> battleTypeHeader;
    Ref<TimestampText> timerText;
    Ref<BaseTextDisplay> attackingCorpName;
    Ref<BaseTextDisplay> defendingCorpName;
    Ref<CorporationFactionIcon> attackingCorpIcon;
    Ref<CorporationFactionIcon> defendingCorpIcon;

    void Set(const BattleInitData& initData, bool isLive);
};

} // namespace Com::Brenmoor::Talvane::Battles
