/*
 * Leads the player through a battle in four conversations, each begun by the callback of the one
 * before. Only the innermost callback calls `End`, so until then `isViewing` stays set and the
 * base does not begin the tutorial again.
 */
#include "tutorials/BattleTutorial.h"

#include "tutorials/HelpPrompts.h"
#include "ui/text/StringExtensions.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr std::string_view KeyWordColor = "#FF0000";

/// A line with its key words in red between the words before and after them.
std::string Line(std::string_view before, std::string_view keyWords, std::string_view after) {
    // A space is added only in front of the key words, and only when something precedes them.
    // `after` is joined as it stands: with "", "A" and " b" the line is the coloured A followed by
    // " b", its space supplied by the caller.
    std::string line(before);
    if (!line.empty()) {
        line += ' ';
    }
    return line + StringExtensions::SetColorTag(keyWords, KeyWordColor) + std::string(after);
}

} // namespace

bool BattleTutorial::CanView() {
    return TutorialBehaviour::CanView();
}

void BattleTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_BattleEngaged}", [this] {
        helpPrompts().SetConversation(Line("", "{T:Tutorial_BattleOrdersKey}", " {T:Tutorial_BattleOrders}"), [this] {
            helpPrompts().SetConversation(Line("{T:Tutorial_BattleAbilities}", "{T:Tutorial_BattleAbilitiesKey}",
                                               "{T:Tutorial_BattleAbilitiesUse}"),
                                          [this] {
                                              helpPrompts().SetConversation(Line("{T:Tutorial_BattleCamera}",
                                                                                 "{T:Tutorial_BattleCameraKey}",
                                                                                 " {T:Tutorial_BattleCameraUse}"),
                                                                            [this] { End(); });
                                          });
        });
    });
}

} // namespace Com::Brenmoor::Talvane
