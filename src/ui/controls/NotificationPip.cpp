/*
 * Hides the badge at 0 and otherwise writes the count: 7 with more gives "7+", 100 gives "99+".
 */
#include "ui/controls/NotificationPip.h"

#include "base/Culture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

void NotificationPip::Set(int count, bool andMore) {
    Object().SetActive(count != 0);
    if (count != 0) {
        countText->SetText(count >= 100 ? "99+" : DisplayFormat("{0:N0}{1}", count, andMore ? "+" : ""));
    }
}

} // namespace Com::Brenmoor::Talvane
