/*
 * Builds region records by hand as nested message lists, in which a value is known by its position
 * and not by a name. Totem embeds the dictionary that Overview returns, so a change there also
 * changes the totem.
 */
#include "support/world/HandWrittenRegion.h"

namespace Com::Brenmoor::Talvane {

// The leading number is followed by ten component lists in fixed order. Adding or dropping one
// shifts those after it.
MessageList HandWrittenRegion::Entity() {
    return {
        1015,
        MessageList{1234, 13, 1.5F, -2.25F, 90.0F, "ann", "red"}, // core
        MessageList{MessageList{20, 12}, MessageList{21, 14}},    // fleet
        MessageList{1, 100, 200, 1.0F, 2.0F, 3.0F, 4.0F},         // movement
        MessageList{3, 2, 500},                                   // resource
        MessageList{4, MessageList{"turret", "drill"}},           // building
        MessageList{2, 1500, "b1", 300},                          // battle
        MessageList{2, 77},                                       // animation
        MessageList{1, 6},                                        // salvage
        MessageList{12'000, 10'000},                              // shield
        MessageList{900},                                         // bounty
    };
}

MessageList HandWrittenRegion::Totem() {
    return {7, MessageList{5, 10.0F, 20.0F, 50.0F}, MessageList{Overview()}, MessageList{0, 86'400},
            MessageList{nullptr, "The Reach"}};
}

// The fleet entry is built first because "f" holds a list of such dictionaries, here with one
// element.
MessageDictionary HandWrittenRegion::Overview() {
    const MessageDictionary fleet{{"s", 1}, {"o", "ann"}, {"c", "red"}, {"t", 250}};
    return {{"i", "b1"},  {"t", 2},      {"aci", nullptr}, {"dci", "red"}, {"f", MessageList{fleet}},
            {"ao", true}, {"do", false}, {"aida", false},  {"aidd", true}};
}

} // namespace Com::Brenmoor::Talvane
