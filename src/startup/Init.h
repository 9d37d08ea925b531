#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Runs the start-up order, once a run however many of these are created. It opens no connection: that is the work of
/// the `AuthWindow`.
class Init final : public Component {
protected:
    void OnCreate() override;

private:
    static void InitLanguage();
    static void InitStore();

    // Both run once a second for the rest of the run.
    static void WaitForDailyDrop();
    static void WaitForAskReview();

    static inline bool hasInit = false;
};

} // namespace Com::Brenmoor::Talvane::Startup
