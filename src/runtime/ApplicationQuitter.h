#pragma once

namespace Com::Brenmoor::Talvane {

/// Quits the game on request, and knows when it is on its way out for any reason.
class ApplicationQuitter {
public:
    static void Init();
    static void Quit();
    static bool IsQuitting() { return isQuitting; }

private:
    static inline bool isQuitting = false;
};

} // namespace Com::Brenmoor::Talvane
