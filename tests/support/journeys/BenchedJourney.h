#pragma once

#include "engine/render/Graphics.h"
#include "support/journeys/JourneyTest.h"
#include "support/platform/IsolatedDevice.h"

namespace Com::Brenmoor::Talvane {

/// A journey outside any test, for a benchmark to play up to the scene that it measures.
class BenchedJourney final : private IsolatedDevice, public JourneyTest {
public:
    using JourneyTest::player;
    using JourneyTest::Remember;
    using JourneyTest::sandbox;
    using JourneyTest::StartAtHome;

    ~BenchedJourney() override { TearDown(); }

    /// One frame of updates and batching, which does not wait for the traffic to settle.
    void RunFrame() {
        clock.AdvanceSeconds(FrameSeconds);
        engine->RunFrame(Rasterise::No);
    }

    /// The same, and its picture to the last pixel.
    void DrawFrame() {
        RunFrame();
        Graphics::Rasterise();
        Graphics::Finish();
    }

private:
    void TestBody() override {}
};

} // namespace Com::Brenmoor::Talvane
