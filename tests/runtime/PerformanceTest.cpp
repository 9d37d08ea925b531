/*
 * Measures frame rates, texture limits, unloading of assets and the choice of the world camera by
 * stepping frames of chosen length. The performance tests count unload requests through a
 * subscription, since merging several requests into one is what they are after. The camera test
 * needs just the engine and uses the plainer fixture.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "runtime/ApplicationQuitter.h"
#include "runtime/AssetDisposer.h"
#include "runtime/FPSManager.h"
#include "runtime/MemoryManager.h"
#include "runtime/StaticCameras.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

class Performance : public RuntimeTest {
protected:
    // Declared before the subscription that writes to it, so that it is destroyed after it.
    int unloads = 0;
    const ScopedSubscription counting = Resources::OnUnloadUnused.Add([this] { ++unloads; });
};

TEST_F(Performance, TheAverageStartsAfterTheWarmUpAndSurvivesAFrameOfNoLength) {
    // A frame of zero seconds must not lead to a division by zero. After it and 83 frames of 0.125
    // seconds the average still reads 0; one frame more gives 1 / 0.125 = 8.
    Step(1, 0);
    Step(83, 0.125);
    EXPECT_EQ(FPSManager::CurrentAvarageFps(), 0);
    Step(1, 0.125);
    EXPECT_EQ(FPSManager::CurrentAvarageFps(), 8);

    // Frames of 0.25 seconds run at 4 a second, and the first two bring the average to 6, midway
    // between 8 and 4. After 38 more it reads 4.
    Step(2, 0.25);
    EXPECT_EQ(FPSManager::CurrentAvarageFps(), 6);
    Step(19 * 2, 0.25);
    EXPECT_EQ(FPSManager::CurrentAvarageFps(), 4);
}

TEST_F(Performance, PerformanceModeSkipsOneMoreLevelAndLowMemoryBringsItBack) {
    EXPECT_EQ(FPSManager::TextureLimit(), 0);
    FPSManager::SetLowQualityTextures();
    EXPECT_EQ(FPSManager::TextureLimit(), 4);

    FPSManager::SetPerformanceMode(false);
    // The repeated call changes nothing and so must not ask for a second unload. Leaving
    // performance mode lowers the limit from 4 to 3.
    FPSManager::SetPerformanceMode(false);
    EXPECT_EQ(FPSManager::TextureLimit(), 3);
    EXPECT_EQ(unloads, 1);

    Application::OnLowMemory();
    EXPECT_TRUE(FPSManager::PerformanceMode());
    EXPECT_EQ(FPSManager::TextureLimit(), 4);
}

TEST_F(Performance, DestroyedObjectsShareOneUnloadAndQuittingAsksForNone) {
    const auto destroyDisposer = [] { SceneObject::Create("Window").Add<AssetDisposer>().Object().Destroy(); };
    destroyDisposer();
    destroyDisposer();
    Step();
    // This request joins the one pending from the two destroyed objects: nothing has been unloaded
    // yet, and the next frame unloads once for all three.
    MemoryManager::UnloadUnusedAssets(false);
    EXPECT_EQ(unloads, 0);
    Step();
    EXPECT_EQ(unloads, 1);

    ApplicationQuitter::Quit();
    destroyDisposer();
    Step(2);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(Application::IsQuitRequested());

    // The next run in the process has not begun to quit.
    engine.reset();
    // The subscription outlives the engine, so the count goes on from 1 to 2 in the new run.
    engine.emplace();
    CreateRuntimeServices();
    EXPECT_FALSE(ApplicationQuitter::IsQuitting());
    destroyDisposer();
    Step(2);
    EXPECT_EQ(unloads, 2);
}

using Cameras = EngineTest;

TEST_F(Cameras, TheWorldCameraIsThatOfTheViewBeingShown) {
    const auto addView = []() -> Camera& {
        SceneObject& view = SceneObject::Create("View");
        view.SetTag("Player");
        return view.Add<Camera>();
    };
    Camera& first = addView();
    EXPECT_EQ(StaticCameras::World_Camera().Get(), &first);

    // The first camera still exists but is inactive, so the lookup must not hold on to an earlier
    // answer. With both views inactive it comes back empty.
    first.Object().SetActive(false);
    Camera& second = addView();
    EXPECT_EQ(StaticCameras::World_Camera().Get(), &second);

    second.Object().SetActive(false);
    EXPECT_FALSE(StaticCameras::World_Camera());
}

} // namespace

} // namespace Com::Brenmoor::Talvane
