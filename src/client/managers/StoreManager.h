#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct StoreGroup;

/// Keeps the stores that trade items for items. They are loaded at login and every quarter of an hour.
class StoreManager final : public Component {
public:
    /// In the server's order.
    static inline std::vector<Shared<StoreGroup>> storeGroups;
    static inline Event<> OnStoreUpdated;

    /// Empty when there is no such store.
    static Shared<StoreGroup> Get(const std::string& id);
    static Shared<StoreGroup> GetXenoStore() { return Get("xeno"); }
    static bool IsXenoStoreOpen();

    /// Does nothing unless logged in.
    static void Reload();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    static inline DateTime lastLoaded;
};

} // namespace Com::Brenmoor::Talvane
