/*
 * Lays out the window shown while a battle is fetched, and registers that layout.
 */
#include "battle/stream/ReplayLoaderWindow.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using namespace Kit;

Node ReplayLoaderTemplate(ReplayLoaderWindow& window) {
    // The bind ties the heading to `messageText`, through which the window later swaps this first
    // text.
    return Frame(window, WindowLayer::Front, FrameSize::Small, "{T:ReplayLoader_Title}",
                 Column({
                     Heading("{T:Replay_LoadingReplay}").Centred().Bind(window.messageText),
                     Caption("{T:ReplayLoader_Hint}").Centred(),
                 }));
}

} // namespace

void RegisterReplayLoader() {
    RegisterWindow(ReplayLoaderTemplate);
}

} // namespace Com::Brenmoor::Talvane::Battles
