/*
 * Lets a developer lay out sectors, connections and a fleet's route by mouse and keyboard, and
 * logs the fleet as JSON. Workbench handles selecting and dragging; Edit then reads at most one
 * key per frame, acting on the selected sector, the one pointed at, or the fleet.
 */
#include "base/Format.h"
#include "base/Logger.h"
#include "developer/GalaxyBuilder.h"
#include "developer/Workbench.h"
#include "engine/input/InputState.h"

namespace Com::Brenmoor::Talvane::Developer {

namespace {

using namespace GalaxyBuilder;

constexpr char Help[] = "S: a new sector. Drag to move one. Tab: the next type. D: connect the selected sector to the "
                        "one pointed at. A: add that one to the fleet's route. W: patrol or run. Enter: print.";

// Wraps from the last value to the first: with three values, 2 becomes (2 + 1) % 3 = 0. The value
// serves as its own index, so the enum must count up from 0 without gaps.
template <class Enum>
Enum After(Enum value) {
    const auto values = EnumValues<Enum>();
    return values[(static_cast<std::size_t>(value) + 1) % values.size()];
}

class LayoutBench final : public Workbench {
protected:
    void OnCreate() override {
        Add<GBGalaxy>();
        fleet = SceneObject::Create("Fleet").Add<GBFleet>();
        Logger::GetLogger<LayoutBench>().Info(Help);
    }

    void Edit() override {
        const Ref<GBSector> sector = SectorOf(selected);
        const Ref<GBSector> hovered = SectorOf(Hovered());
        if (InputState::WentDown(Key::S)) {
            AddSector();
        } else if (InputState::WentDown(Key::Tab) && sector) {
            sector->type = After(sector->type);
        } else if (InputState::WentDown(Key::D) && sector && hovered && hovered != sector) {
            SceneObject::Create("Connection", selected.Get()).Add<GBConnection>(*sector, *hovered);
        } else if (InputState::WentDown(Key::A) && hovered) {
            // Duplicates are not filtered, so a route may visit a sector more than once.
            fleet->patrol.push_back(hovered);
        } else if (InputState::WentDown(Key::W)) {
            fleet->move = After(fleet->move);
        } else if (InputState::WentDown(Key::Enter)) {
            Get<GBGalaxy>()->Generate();
            Logger::GetLogger<LayoutBench>().Info(fleet->GetJson().ToJson());
        }
        fleet->DrawSelected();
    }

private:
    static Ref<GBSector> SectorOf(const Ref<SceneObject>& object) { return object ? object->Get<GBSector>() : nullptr; }

    void AddSector() {
        // Counted before the new sector becomes a child: with two children present, it is named
        // "Sector 3" and gets the _id "s3".
        const std::size_t number = Object().Children().size() + 1;
        selected = SceneObject::Create(Format("Sector {0}", number), &Object());
        selected->SetPosition(Pointer());
        selected->Add<GBSector>()._id = Format("s{0}", number);
    }

    Ref<GBFleet> fleet;
};

} // namespace

} // namespace Com::Brenmoor::Talvane::Developer

int main() {
    using namespace Com::Brenmoor;
    using Talvane::Developer::LayoutBench;
    return LayoutBench::Run("Talvane galaxy layout", 35, [](SceneObject& root) { root.Add<LayoutBench>(); });
}
