#pragma once

namespace Com::Brenmoor::Talvane {

/// The prompts with which the tutorials guide a new player.
class HelpPrompts {
public:
    static bool IsShowingHelp();
};

} // namespace Com::Brenmoor::Talvane
