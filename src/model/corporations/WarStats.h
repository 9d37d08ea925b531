#pragma once

#include "base/DateTime.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// What one corporation has achieved in a war. The ships counted are the enemy's.
struct WarSideStats {
    std::string _id;
    int outpostDefenses = 0;
    int outpostAttacks = 0;
    int battleVictory = 0;
    int battleDefeat = 0;
    int corvettesDestroyed = 0;
    int destroyersDestroyed = 0;
    int battleshipsDestroyed = 0;
    int titansDestroyed = 0;
    int otherDestroyed = 0;
    int warScore = 0;

    static WarSideStats Read(const MessageDictionary& message);
};

/// The tally of a war between two corporations.
struct WarStats {
    std::string _id;
    WarSideStats sideA;
    WarSideStats sideB;
    /// When the war started.
    DateTime dateStated;
    DateTime dateEnded;

    static WarStats Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
