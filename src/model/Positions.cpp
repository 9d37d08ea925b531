/*
 * Packs positions into a flat list of floats and unpacks them again, x before y, so the list has
 * two elements to a position.
 */
#include "model/Positions.h"

#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

MessageList ToMessageList(const std::vector<Vector2>& positions) {
    MessageList list;
    for (const Vector2& position : positions) {
        list.Add(position.x);
        list.Add(position.y);
    }
    return list;
}

std::vector<Vector2> AsVector2List(const MessageList& list) {
    std::vector<Vector2> positions;
    for (int i = 0; i < list.Count(); i += 2) {
        // With three elements, the second round asks for index 3, which is past the end, and
        // Required fails.
        positions.push_back({list.Required<float>(i), list.Required<float>(i + 1)});
    }
    return positions;
}

} // namespace Com::Brenmoor::Talvane
