#pragma once

#include "ui/controls/GenericButton.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class NotificationPip;
class Picture;

/// A tab, whose colours ease toward those of its state. The owner highlights the tab of the page it shows.
class UISubmenuButton : public GenericButton {
public:
    Ref<BaseTextDisplay> labelText;
    Ref<Picture> highlight;
    Ref<Picture> arrow;
    Ref<NotificationPip> notificationPip;

    void SetLabel(const std::string& text) override;
    /// `true` counts as 1.
    void SetPipCount(int count);

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void UpdateColor(float seconds);
    Color HighlightColor() const;
    Color LabelColor() const;
};

} // namespace Com::Brenmoor::Talvane
