/*
 * Chains three prompts, each later one opened from the callback of the one before, with step
 * advanced first so that a test can tell how far it has come. Both target and marker must be set
 * by the time they are dereferenced.
 */
#include "support/tutorials/ExampleTutorial.h"

namespace Com::Brenmoor::Talvane {

void ExampleTutorial::OnBegin() {
    ++begins;
    step = 1;
    using Speaker = HelpPrompts::Conversation::Speaker;
    helpPrompts().SetConversation(
        HelpPrompts::Conversation()
            .Add(Speaker::Advisor, "{T:Tutorial_GalaxyMain}")
            .Add(Speaker::RedSun, "{T:Tutorial_BountyMain}"),
        [this] {
            step = 2;
            helpPrompts().SetCursorMessage("{T:Tutorial_SectorMain}", anchor.Get(), *target, [this] {
                step = 3;
                helpPrompts().SetBlockerMessage("{T:Tutorial_StatsMain}", anchor.Get(), *marker, [this] { End(); });
            });
        });
}

} // namespace Com::Brenmoor::Talvane
