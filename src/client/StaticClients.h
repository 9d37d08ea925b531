#pragma once

#include "client/SecondaryClient.h"

namespace Com::Brenmoor::Talvane {

/// Publishes the scene's three connections to the code that is not part of the scene. Any of them may be missing.
class StaticClients final : public Component {
public:
    static inline Ref<GameClient> Station;
    static inline Ref<SecondaryClient> Region;
    static inline Ref<SecondaryClient> Battle;

    explicit StaticClients(Ref<GameClient> stationClient, Ref<SecondaryClient> regionClient = {},
                           Ref<SecondaryClient> battleClient = {})
        : stationClient(stationClient), regionClient(regionClient), battleClient(battleClient) {}

protected:
    void OnCreate() override {
        Region = regionClient;
        Battle = battleClient;
        Station = stationClient;
    }

private:
    Ref<GameClient> stationClient;
    Ref<SecondaryClient> regionClient;
    Ref<SecondaryClient> battleClient;
};

} // namespace Com::Brenmoor::Talvane
