/*
 * Changes one region of the world in place and pushes each change to the clients straight after
 * it, so that both show the same overview. It keeps references to the region and the server, which
 * must therefore outlive it.
 */
#include "sandbox/station/OverviewEditor.h"

#include "base/Ranges.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

OverviewEditor::OverviewEditor(World& world, GameServer& station, const std::string& regionId)
    : region(*Found(FindBy(world.regions, &RegionOverview::_id, regionId))), station(station) {}

void OverviewEditor::Put(const RegionOverviewItem& item) {
    // Replacing an item with the same id is left to Add, so no removal is pushed first as there is
    // for areas.
    region.Add(item);
    station.Push(Opcode::RegionItemAddPush, {{"regionId", region._id}, {"item", ToMessage(item)}});
}

void OverviewEditor::Put(const RegionOverviewArea& area) {
    // A client keeps every area that it is given, even two with one id.
    if (FindBy(region.areas, &RegionOverviewArea::id, area.id)) {
        // Goes through RemoveArea so that the clients hear of the removal before the new area
        // arrives.
        RemoveArea(area.id);
    }
    region.areas.push_back(area);
    station.Push(Opcode::RegionAreaAddPush, {{"regionId", region._id}, {"area", ToMessage(area)}});
}

void OverviewEditor::RemoveItem(int id) {
    std::erase_if(region.items, [id](const RegionOverviewItem& item) { return item.id == id; });
    // The push goes out even when no item had that id.
    station.Push(Opcode::RegionItemRemovePush, {{"regionId", region._id}, {"item", id}});
}

void OverviewEditor::RemoveArea(int id) {
    std::erase_if(region.areas, [id](const RegionOverviewArea& area) { return area.id == id; });
    station.Push(Opcode::RegionAreaRemovePush, {{"regionId", region._id}, {"area", id}});
}

} // namespace Com::Brenmoor::Talvane::Sandbox
