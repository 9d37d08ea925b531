/*
 * Holds the labels that HeaderTemplate binds, and the score last written to one of them.
 */
#pragma once

#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"

#include <optional>

namespace Com::Brenmoor::Talvane::Startup {

/// The player's name and score.
class HomeHeader final : public Component {
public:
    Ref<BaseTextDisplay> expText;
    Ref<UsernameDisplay> nameText;

protected:
    void OnLateUpdate() override;

private:
    // Empty until the first write, so that even a score of 0 is shown.
    std::optional<int> shownScore;
};

} // namespace Com::Brenmoor::Talvane::Startup
