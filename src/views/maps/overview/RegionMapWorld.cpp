/*
 * Runs the map of one region. Set rebuilds the icons from an overview, after which the manager's
 * events add and remove single areas and items, and OnUpdate moves the fleets' markers and the
 * areas' names. Positions arrive in region units and go through ToMap; clicks on the ground are
 * converted back. Clicks on icons end in a profile, a dispatch or a jump, depending on who holds
 * the item and where the player's fleet is. Circles of removed areas are kept in a pool for reuse,
 * while other markers are discarded.
 */
#include "views/maps/overview/RegionMapWorld.h"

#include "base/Ranges.h"
#include "client/StaticClients.h"
#include "client/managers/OnlineStatusManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "model/Clock.h"
#include "model/UsernameUtils.h"
#include "model/social/OnlineStatus.h"
#include "model/station/Station.h"
#include "runtime/StaticCameras.h"
#include "runtime/StrippingLogger.h"
#include "runtime/sound/SoundManager.h"
#include "tutorials/region/RegionMapTutorial.h"
#include "ui/layout/ScreenCover.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/FleetDispatchSettings.h"
#include "views/maps/MapScene.h"
#include "views/maps/overview/RegionKeyUnlockView.h"
#include "views/maps/overview/RegionMapArea.h"
#include "views/maps/overview/RegionMapIcon.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionWorld.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using Regions::RegionClient;

const StrippingLogger log = StrippingLogger::Create<RegionMapWorld>();

/// An icon this close to the centre of an area wears its colours.
constexpr float CenterTolerance = 0.1F;
// The share of the remaining distance that an ally's marker covers per second.
constexpr float AllyGlideRate = 2;
constexpr float FleetScaleZoomedOut = 5;

/// Anybody may warp to these.
bool IsGate(RegionVisualType type) {
    // XenoWarpGate is not among them, so Icon_OnClick treats it like a building and asks for a
    // friendly holder.
    return type == RegionVisualType::SecurityWarpGate || type == RegionVisualType::UnstableWarpGate;
}

bool IsRegionConnected() {
    return StaticClients::Region && StaticClients::Region->IsConnected();
}

Vector3 ToMap(Vector2 regionPosition) {
    return {regionPosition * RegionMapWorld::DisplayScale, 0};
}

SceneObject& ShowCopy(const SceneObject& original, Vector2 regionPosition) {
    SceneObject& copy = PlaceCopy(original, Vector2(ToMap(regionPosition)));
    copy.SetActive(true);
    return copy;
}

/// Where a fleet's flat disc lies in the viewport, its dark rim included.
Rect DiscSeen(const SceneObject& marker, const Camera& camera) {
    const std::vector<Ref<SpriteRenderer>> layers = marker.GetAllInChildren<SpriteRenderer>();
    float widest = 0;
    for (const Ref<SpriteRenderer>& layer : layers) {
        widest = std::max(widest, layer->Size().x);
    }
    // Starts inside out, so that the first corner sets both ends. A marker without layers keeps
    // this impossible rectangle.
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Ref<SpriteRenderer>& layer : layers) {
        // The halo, which may shine over a name.
        if (layer->Size().x >= widest && layers.size() > 1) {
            continue;
        }
        const Vector2 half = layer->Size() * Vector2(marker.LocalScale()) / 2.0F;
        // All four corners are projected, since under a tilted camera two opposite ones need not
        // bound the disc.
        for (const Vector2& corner : {-half, half, Vector2(-half.x, half.y), Vector2(half.x, -half.y)}) {
            const Vector2 point(camera.WorldToViewport(marker.Position() + Vector3(corner, 0)));
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    }
    return seen;
}

/// How far an area's name may move off its middle to keep clear of markers, in steps of a share of its usual gap.
constexpr int NameSteps = 5;
// With a gap of 38 a step is 15.2, and the fifth and last lies 76 beyond the usual place.
constexpr float NameStepOfGap = 0.4F;

} // namespace

void RegionMapWorld::Set(const Shared<RegionOverview>& regionOverview) {
    overview = regionOverview;
    nameLabel->SetText(overview->Name());
    descriptionLabel->SetText(overview->Description());

    Clear();
    for (const RegionOverviewArea& area : overview->areas) {
        AddArea(area);
    }
    for (const RegionOverviewItem& item : overview->items) {
        AddItem(item);
    }
    // Only now are both the circles and the icons in place, so that each icon finds the area it
    // stands in.
    UpdateColors();
    LoadDesign();

    // The fleet's last reported position if it is in this region, otherwise the region's centre.
    const Vector2 start =
        IsShowingFleetRegion() ? PlayerStatusManager::CurrentRegionFleetStatus()->position : Vector2(0);
    mapCamera->SetTarget(ToMap(start), false, true);

    // Set before SecondTick, which may show the panel, so that a key is spent on the region in
    // view.
    warpLockedView->RegionId = overview->_id;
    SecondTick();

    if (overview->_id == RegionOverview::BronzeID) {
        Get<RegionMapTutorial>()->Begin(false);
    }
}

// The player's fleet in the live region, or null when it is elsewhere, the station or the region's
// client is absent, or the region does not list the fleet.
Shared<RegionEntity> RegionMapWorld::Self() const {
    if (!IsShowingFleetRegion() || !station || !StaticClients::Region) {
        return nullptr;
    }
    return RegionClient::Instance().regionWorld->FindByOwner(station->_id);
}

void RegionMapWorld::MoveCamera(const Vector3& worldPosition) {
    mapCamera->SetTarget(worldPosition, true, true);
}

// Acts as a click on the first security gate in the icons' order, and does nothing if the region
// has none.
void RegionMapWorld::DispatchAny() {
    for (const auto& [id, icon] : itemIcons) {
        const RegionOverviewItem* item = FindBy(overview->items, &RegionOverviewItem::id, id);
        if (item && item->itemType == RegionVisualType::SecurityWarpGate) {
            Icon_OnClick(*icon);
            return;
        }
    }
}

template <class Change>
void RegionMapWorld::Follow(Event<const std::string&, Change>& event, void (RegionMapWorld::*apply)(Change)) {
    // Changes to other regions are ignored. The colours are renewed after each change because a
    // new icon may stand in an old area, or the other way round.
    WhileEnabled(event, [this, apply](const std::string& regionId, Change change) {
        if (IsShowing(regionId)) {
            (this->*apply)(change);
            UpdateColors();
        }
    });
}

void RegionMapWorld::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(mapCamera->OnWorldClick, [this](const Vector3& point) { MapCamera_OnWorldClick(point); });
    WhileEnabled(RegionOverviewManager::OnAccessUpdated, &RegionMapWorld::SecondTick);
    Follow(RegionOverviewManager::OnAreaAdd, &RegionMapWorld::AddArea);
    Follow(RegionOverviewManager::OnAreaRemove, &RegionMapWorld::RemoveArea);
    Follow(RegionOverviewManager::OnItemAdd, &RegionMapWorld::AddItem);
    Follow(RegionOverviewManager::OnItemRemove, &RegionMapWorld::RemoveItem);
    // Brings the lock panel and the countdown up to date at once, without waiting for the next
    // tick.
    SecondTick();
    // Asks for one camera move, which UpdateSelf makes as soon as the fleet is found.
    moveToSelf = true;
}

void RegionMapWorld::OnUpdate() {
    if (!overview || !station) {
        return;
    }
    UpdateSelf();
    UpdateAllies();

    // Fleets grow as the camera draws back, to keep them visible: halfway through the zoom they
    // are 3 times their size.
    const Vector3 scale(Lerp(1, FleetScaleZoomedOut, mapCamera->softZoom));
    selfIcon->SetLocalScale(scale);
    for (const auto& [owner, icon] : allyIcons) {
        icon->SetLocalScale(scale);
    }
    // Comes last because it measures the markers at the places and scales set above.
    KeepNamesClearOfMarkers();
}

void RegionMapWorld::SecondTick() {
    // Without an overview there is no access either, and both the panel and the notice stay
    // hidden.
    const std::optional<WarpAccess> access = overview ? RegionOverviewManager::GetAccess(overview->_id) : std::nullopt;
    warpLockedView->Object().SetActive(overview && overview->requiresWarpKey && !access);
    warpKeyNoticeContainer->SetActive(access.has_value());
    if (access) {
        warpKeyTimer->SetText(Translation::TranslateString(
            "{T:Map_WarpClosing}", "a",
            DateTimeExtensions::NiceCountdown(access->endDate - Clock::UtcNow(), false, true)));
    }
}

bool RegionMapWorld::IsShowingFleetRegion() const {
    return IsShowing(PlayerStatusManager::SectorID());
}

void RegionMapWorld::LoadDesign() {
    if (designContainer) {
        Discard(*designContainer);
    }
    const std::string name = "MapDesign_" + overview->_id;
    if (Resources::Contains(name)) {
        designContainer = Resources::Instantiate(name, &Object());
    } else {
        // Forgets the design discarded above, so that the next load does not discard it again.
        designContainer = nullptr;
        log.Error("No MapDesign_: " + name);
    }
}

void RegionMapWorld::Clear() {
    // Each map is emptied before its objects are discarded, so it never holds an entry for a
    // discarded one. Circles in use are discarded too; those waiting in the pool stay for the next
    // region.
    for (const auto& [id, icon] : std::exchange(itemIcons, {})) {
        Discard(icon->Object());
    }
    for (const auto& [id, circle] : std::exchange(areaIcons, {})) {
        Discard(circle->Object());
    }
    for (const auto& [key, marker] : std::exchange(warpIcons, {})) {
        Discard(*marker);
    }
    for (const auto& [owner, marker] : std::exchange(allyIcons, {})) {
        Discard(*marker);
    }
}

void RegionMapWorld::AddArea(const RegionOverviewArea& area) {
    // An area announced again under the same id replaces the old one, and its circle goes back to
    // the pool to be taken again below.
    RemoveArea(area.id);
    if (CorporationManager::IsSameCorpOrAlly(area.corporationId)) {
        AddWarp(WarpSource::Area, area.id, area.position);
    }
    if (pool.empty()) {
        const Ref<RegionMapArea> made = PlaceCopy(*areaTemplate, {}).Get<RegionMapArea>();
        // Added once, when the circle is made, and kept through its reuse. Adding it on each use
        // would pile up handlers.
        made->OnColorsChanged.Add(this, [this, made] {
            // A circle in the pool may still hear from the corporation of the area it showed last.
            if (areaIcons.ValueOr(made->OverviewArea().id) == made) {
                TintIconsIn(*made);
            }
        });
        pool.push_back(made);
    }
    RegionMapArea& circle = *pool.back();
    pool.pop_back();
    // The circle must be listed and moved before Set is called. Set raises OnColorsChanged, whose
    // handler looks the circle up by its new area's id and tints the icons near its position; a
    // reused circle would otherwise colour those at its old place.
    areaIcons.Add(area.id, circle);

    circle.Object().SetLocalPosition(ToMap(area.position));
    circle.Set(area);
    circle.Object().SetActive(true);
    const float radius = area.range * DisplayScale;
    // Built after the scaling, so both the points and the radius are in map units.
    circle.Create(circle.GetPoints(radius), radius);
}

void RegionMapWorld::RemoveArea(int areaId) {
    RemoveWarp(WarpSource::Area, areaId);
    if (const Ref<RegionMapArea> circle = areaIcons.ValueOr(areaId)) {
        circle->Object().SetActive(false);
        pool.push_back(circle);
        areaIcons.Remove(areaId);
    }
}

void RegionMapWorld::AddItem(const RegionOverviewItem& item) {
    // Known items are not built again, so announcing one a second time only renews its alert
    // below. Types without a template are ignored.
    if (!itemIcons.Contains(item.id) && itemTemplates.contains(item.itemType)) {
        if (IsGate(item.itemType)) {
            AddWarp(WarpSource::Item, item.id, item.position);
        }
        RegionMapIcon& icon = *ShowCopy(*itemTemplates.at(item.itemType), item.position).Get<RegionMapIcon>();
        icon.ItemId = item.id;
        icon.OnClick.Add(this, &RegionMapWorld::Icon_OnClick);
        itemIcons.Add(item.id, icon);
    }
    if (const Ref<RegionMapIcon> icon = IconOf(item.id)) {
        icon->SetAlertStatus(item.alertState);
    }
}

void RegionMapWorld::RemoveItem(int itemId) {
    RemoveWarp(WarpSource::Item, itemId);
    if (const Ref<RegionMapIcon> icon = IconOf(itemId)) {
        Discard(icon->Object());
        itemIcons.Remove(itemId);
    }
}

void RegionMapWorld::AddWarp(WarpSource source, int id, Vector2 position) {
    // The source is part of the key because an area and an item may have the same id.
    warpIcons[{source, id}] = ShowCopy(*warpTemplate, position);
}

void RegionMapWorld::RemoveWarp(WarpSource source, int id) {
    // Yields nothing when there is no such marker, so callers need not know whether the area or
    // item had one.
    if (const auto entry = warpIcons.extract({source, id})) {
        Discard(*entry.mapped());
    }
}

void RegionMapWorld::UpdateColors() const {
    for (const auto& [areaId, circle] : areaIcons) {
        TintIconsIn(*circle);
    }
}

void RegionMapWorld::TintIconsIn(const RegionMapArea& circle) const {
    for (const auto& [id, icon] : itemIcons) {
        // Compares map units, after scaling, so icons elsewhere within the circle keep their own
        // colours.
        if (glm::distance(icon->Object().LocalPosition(), circle.Object().LocalPosition()) < CenterTolerance) {
            icon->SetColors(circle.primaryColor, circle.secondaryColor);
        }
    }
}

void RegionMapWorld::MapCamera_OnWorldClick(const Vector3& point) const {
    // The ground takes orders only while the fleet is in the region shown and its connection is
    // up. The division turns map units back into region units.
    if (IsShowingFleetRegion() && IsRegionConnected()) {
        RegionClient::Instance().SendMoveRequest(Vector2(point) / DisplayScale);
        SoundManager::PlayVoice_FleetMovingToPosition();
    }
}

void RegionMapWorld::Icon_OnClick(RegionMapIcon& icon) {
    MoveCamera(icon.Object().Position());
    // Looked up afresh by id, as the icon holds no item of its own and the overview may no longer
    // list it.
    const RegionOverviewItem* item = FindBy(overview->items, &RegionOverviewItem::id, icon.ItemId);
    if (!item) {
        return;
    }
    // Somebody else's building only leads to its corporation's profile, or nowhere if it has no
    // owner. Gates and the buildings of the player's corporation or its allies are warp targets.
    if (!IsGate(item->itemType) && !CorporationManager::IsSameCorpOrAlly(item->corporationId)) {
        if (item->corporationId) {
            GameWindowController::OpenCorporationProfile(*item->corporationId);
        }
    } else if (!Self()) {
        // With no fleet here one is dispatched from outside; a fleet that is already in the region
        // jumps to the item instead.
        WarpIn(*item);
    } else if (IsRegionConnected()) {
        RegionClient::Instance().SendFleetJumpRequest(item->id);
    }
}

void RegionMapWorld::WarpIn(const RegionOverviewItem& item) const {
    const auto target =
        FleetDispatchSettings::From(*overview, SaturatingCast(item.position.x), SaturatingCast(item.position.y));
    // The id is copied because the player picks a fleet later, when the item that is referred to
    // here may have left the overview.
    GameWindowController::DispatchFleet(target, [itemId = item.id](const FleetDispatchSettings& settings, int fleetId) {
        SoundManager::PlayVoice_WarpDriveCharging();
        FleetDispatchFlow::DispatchFleet(settings, fleetId, itemId);
        WindowController::CloseAll();
    });
}

void RegionMapWorld::UpdateSelf() {
    const Shared<RegionEntity> self = Self();
    selfIcon->SetActive(static_cast<bool>(self));
    if (!self) {
        return;
    }
    selfIcon->SetLocalPosition(ToMap(self->InterpolatedPosition(RegionClient::ServerClock)));
    // The request is used up only once the fleet has been found, so it outlasts the frames before
    // the region reports it. Afterwards the player can move the camera freely.
    if (std::exchange(moveToSelf, false)) {
        MoveCamera(selfIcon->Position());
    }
}

void RegionMapWorld::UpdateAllies() {
    const OrderedMap<std::string, Vector2> allies = LocateAllies();
    for (const auto& [owner, position] : allies) {
        if (const Ref<SceneObject> marker = allyIcons.ValueOr(owner)) {
            // At 60 frames a second a marker covers about 0.033 of the remaining way per frame.
            // The clamp keeps a frame longer than half a second from carrying it past its goal.
            const float share = Clamp01(AllyGlideRate * Time::UnscaledDelta());
            marker->SetLocalPosition(glm::mix(marker->LocalPosition(), ToMap(position), share));
        } else {
            // A new marker starts right at its position instead of gliding in from elsewhere.
            allyIcons.Add(owner, ShowCopy(*allyTemplate, position));
        }
    }
    // At most one marker is dropped per frame, and further stale ones follow in later frames. Its
    // key is copied for the removal because the original lies within the entry being removed.
    if (const auto* stale = FindIf(allyIcons, [&](const auto& entry) { return !allies.Contains(entry.first); })) {
        Discard(*stale->second);
        allyIcons.Remove(std::string(stale->first));
    }
}

OrderedMap<std::string, Vector2> RegionMapWorld::LocateAllies() const {
    OrderedMap<std::string, Vector2> allies;
    for (const Shared<OnlineStatus>& status : OnlineStatusManager::AllStatuses()) {
        if (IsShowing(status->sectorId)) {
            allies.Set(status->_id, status->position);
        }
    }
    // The live region knows better than the statuses.
    const std::optional<std::string> corporationId = station->CorporationIDAccepted();
    // These positions overwrite those from the statuses under the same owner, and add corporation
    // fleets that had no status here. Without an accepted corporation only the statuses count.
    if (corporationId && IsShowingFleetRegion() && StaticClients::Region) {
        for (const Shared<RegionEntity>& entity : RegionClient::Instance().regionWorld->AllEntities()) {
            const RegionEntityCoreComponent& core = entity->CoreComponent;
            if (entity->HasFleetComponent() && core.corporationId == corporationId && core.owner &&
                !UsernameUtils::IsSystemName(*core.owner)) {
                allies.Set(*core.owner, entity->InterpolatedPosition(RegionClient::ServerClock));
            }
        }
    }
    // The player's own fleet has a marker of its own, placed by UpdateSelf.
    allies.Remove(station->_id);
    return allies;
}

} // namespace Com::Brenmoor::Talvane::Maps

namespace Com::Brenmoor::Talvane::Maps {

// Tries places for each area's name below and above its middle, and takes the first that overlaps
// no fleet or icon on the screen. Markers are gathered once per call, in viewport coordinates.
// Names are not tested against each other.
void RegionMapWorld::KeepNamesClearOfMarkers() const {
    const Ref<Camera> camera = StaticCameras::World_Camera();
    if (!camera) {
        return;
    }
    std::vector<Rect> markers;
    const auto addFleet = [&](const SceneObject& marker) {
        if (marker.IsActiveInHierarchy()) {
            markers.push_back(DiscSeen(marker, *camera));
        }
    };
    addFleet(*selfIcon);
    for (const auto& [owner, icon] : allyIcons) {
        addFleet(*icon);
    }
    for (const auto& [id, icon] : itemIcons) {
        // Hidden icons, and those without a face, take up no room.
        const Ref<UiRect> face = icon->Object().IsActiveInHierarchy() ? icon->GetInChildren<UiRect>() : nullptr;
        if (face) {
            markers.push_back(ViewportRectOf(*face, *camera));
        }
    }
    const auto isClear = [&](const Rect& name) {
        return std::ranges::none_of(markers, [&](const Rect& marker) { return marker.Overlaps(name); });
    };
    for (const auto& [id, area] : areaIcons) {
        UiRect& name = *area->nameText->Get<UiRect>();
        // The usual place is read once, from the first name met and before this method moves any.
        // Later reads would take a shifted name for the norm, and the one place serves all areas.
        if (!nameBelow) {
            nameBelow = {name.Pivot(), name.AnchoredPosition()};
        }
        const auto [pivot, offset] = *nameBelow;
        const SceneObject& label = name.Object();
        // How far the name moves on the screen as its place moves by one unit of its own.
        const float perUnit = camera->WorldToViewport(label.LocalToWorld({0, 1, 0})).y -
                              camera->WorldToViewport(label.LocalToWorld(Vector3(0))).y;
        const float height = name.Height();
        // From the current pivot, which may be the flipped one of an earlier frame. With a pivot
        // at the top edge, a position of -38 and a height of 30, the bottom is at -68.
        const float bottomNow = name.AnchoredPosition().y - name.Pivot().y * height;
        const Rect now = ViewportRectOf(name, *camera);
        const auto seenWithBottomAt = [&](float bottom) {
            // Moves the measured rectangle instead of the name itself, so that a place can be
            // tested without changing the layout.
            const float shift = (bottom - bottomNow) * perUnit;
            return Rect{now.min + Vector2(0, shift), now.max + Vector2(0, shift)};
        };
        // Below its middle first, then above, then a step farther out on either side.
        std::optional<std::pair<bool, float>> chosen;
        // Six distances on two sides make twelve places at most, and the search stops at the first
        // that is clear.
        for (int step = 0; step <= NameSteps && !chosen; ++step) {
            const float out = static_cast<float>(step) * NameStepOfGap * std::abs(offset.y);
            for (const bool above : {false, true}) {
                // The offset counts as the edge nearest the middle. For an offset of -38 and a
                // height of 30, the bottom is at -68 below and at 38 above, before any step
                // outwards.
                const float bottom = above ? -offset.y + out : offset.y - out - height;
                if (!chosen && isClear(seenWithBottomAt(bottom))) {
                    chosen = {above, out};
                }
            }
        }
        // A name with no clear place is hidden. It is tried again on the next update, so it
        // returns once the markers have moved apart.
        name.Object().SetActive(chosen.has_value());
        if (chosen) {
            const auto [above, out] = *chosen;
            // Above the middle the pivot is mirrored, so the name's lower edge keeps the gap that
            // its upper edge has below.
            name.SetPivot(above ? Vector2(pivot.x, 1 - pivot.y) : pivot);
            name.SetAnchoredPosition(above ? Vector2(offset.x, -offset.y + out) : Vector2(offset.x, offset.y - out));
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
