/*
 * Draws a galaxy's layout as debug lines while it is edited and turns it into JSON. Sectors,
 * connections and fleets are components that redraw or rename themselves in each late update, so
 * the scene follows their fields. Sectors are referred to by _id in the JSON, so connections and
 * patrols depend on those ids being distinct. The galaxy gathers sectors and connections from its
 * children and logs them, while a fleet builds its own JSON on request.
 */
#include "developer/GalaxyBuilder.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Strings.h"
#include "developer/PhysicsShapeHelper.h"
#include "engine/render/DebugLines.h"
#include "model/shapes/PhysicsCircle.h"
#include "model/shapes/PhysicsRect.h"
#include "model/shapes/PhysicsUtils.h"
#include "net/messaging/MessageList.h"
#include "net/web/JsonData.h"

namespace Com::Brenmoor::Talvane::Developer::GalaxyBuilder {

namespace {

constexpr Color RouteColor{1, 0.7F, 0.2F};
// Both the side of the square that marks a patrol and the length of an arrow's barbs.
constexpr float PatrolMarkWidth = 2.5F;
constexpr float BarbDegrees = 25;
/// By sector type.
constexpr std::array<Color, 5> SectorColors{
    {{1, 1, 1}, {0.8F, 0.6F, 0.3F}, {1, 0.3F, 0.3F}, {0.3F, 1, 0.5F}, {0.7F, 0.4F, 1}}};

// Moves the given shape to the sector before drawing, so callers need only choose its size.
void DrawAround(const GBSector& sector, PhysicsShape&& mark, Color color) {
    mark.position = Vector2(sector.Object().Position());
    PhysicsShapeHelper::DebugDraw(mark, color);
}

void DrawArrow(const Vector3& from, const Vector3& to) {
    DebugLines::Draw(from, to, RouteColor);
    // Points from the tip back along the line. For an arrow from (0, 0) to (10, 0) it is (-2.5,
    // 0), and turning it by 25 degrees either way ends the barbs at about (7.73, 1.06) and (7.73,
    // -1.06).
    const Vector2 back = Normalized(Vector2(from - to)) * PatrolMarkWidth;
    for (const float degrees : {-BarbDegrees, BarbDegrees}) {
        DebugLines::Draw(to, to + Vector3(PhysicsUtils::Rotate(back, degrees), 0), RouteColor);
    }
}

} // namespace

void GBSector::OnLateUpdate() {
    // A new sector type needs a colour of its own: at() throws for a value outside the five
    // entries.
    DrawAround(*this, PhysicsCircle(1), SectorColors.at(static_cast<std::size_t>(type)));
}

void GBConnection::OnLateUpdate() {
    // Set in every late update, so the name follows when an end or its _id changes. Both ends must
    // be set.
    Object().SetName(start->_id + "-" + end->_id);
    DebugLines::Draw(start->Object().Position(), end->Object().Position());
}

MessageDictionary GBFleet::GetJson() const {
    MessageList route;
    for (const Ref<GBSector>& sector : patrol) {
        route.Add(sector->_id);
    }
    return {{"type", EnumName(type)},
            {"move", EnumName(move)},
            {"amount", amount},
            {"strength", strength},
            {"patrol", route}};
}

void GBFleet::DrawSelected() {
    if (move == MoveMode::Patrol && !patrol.empty()) {
        // Changes the stored route, not just the picture: switching the fleet back to Run does not
        // bring the dropped sectors back.
        patrol.resize(1);
        DrawAround(*patrol.front(), PhysicsRect(PatrolMarkWidth, PatrolMarkWidth), RouteColor);
    }
    // Three sectors give two arrows. A route with one sector or none draws no arrow, which also
    // covers a patrol.
    for (std::size_t leg = 1; leg < patrol.size(); ++leg) {
        DrawArrow(patrol[leg - 1]->Object().Position(), patrol[leg]->Object().Position());
    }
}

void GBFleet::OnLateUpdate() {
    // Two pirate fleets of strength 3 are named "Pirate (3) x2".
    Object().SetName(Format("{0} ({1}) x{2}", EnumName(type), strength, amount));
}

void GBGalaxy::Generate() const {
    MessageList sectors;
    for (const Ref<GBSector>& sector : GetAllInChildren<GBSector>()) {
        // The layout is flat: z is left out, and x and y become whole numbers, so sectors less
        // than a unit apart can end up on the same point.
        const Vector3 position = sector->Object().Position();
        sectors.Add(MessageDictionary{{"_id", sector->_id},
                                      {"name", sector->Object().Name()},
                                      {"description", sector->description},
                                      {"x", SaturatingCast(position.x)},
                                      {"y", SaturatingCast(position.y)},
                                      {"type", static_cast<int>(sector->type)}});
    }
    MessageList connections;
    for (const Ref<GBConnection>& connection : GetAllInChildren<GBConnection>()) {
        connections.Add(MessageDictionary{{"start", connection->start->_id}, {"end", connection->end->_id}});
    }
    const std::string json = JsonData::Serlialize({{"sectors", sectors}, {"conections", connections}});
    // For example, "type" is logged as ""type"".
    Logger::GetLogger<GBGalaxy>().Info(Strings::Replace(json, "\"", "\"\""));
}

} // namespace Com::Brenmoor::Talvane::Developer::GalaxyBuilder
