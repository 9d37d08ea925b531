#include "engine/Engine.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Com::Brenmoor {

namespace {

Camera& AddCamera(ClearMode clearing) {
    Display::SetSize(1280, 720);
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({0, 0, -50});
    camera.SetClearing(clearing);
    return camera;
}

void RasteriseRepeatedly(benchmark::State& state) {
    // The first picture compiles shaders and uploads textures.
    Graphics::Capture();
    for (auto _ : state) {
        Graphics::Rasterise();
        Graphics::Finish();
    }
}

/// Four blended, textured layers over the whole screen, without multisampling: the unit for the cost of all frames.
void DrawReference(benchmark::State& state) {
    const Engine engine;
    const Camera& camera = AddCamera(ClearMode::Color);
    const SpritePtr sprite = Sprite::Create(Texture::Create(Bitmap(256, 256, {40, 120, 200, 128})));
    for (int layer = 0; layer < 4; ++layer) {
        SceneObject::Create("Layer").Add<SpriteRenderer>(sprite).SetSize({10 * camera.Aspect(), 10});
    }
    Graphics::SetSamples(1);
    RasteriseRepeatedly(state);
    Graphics::SetSamples(Graphics::DefaultSamples);
}

/// What every frame of a world view pays before it shows anything of its own.
void DrawSky(benchmark::State& state) {
    const Engine engine;
    AddCamera(ClearMode::Sky);
    RasteriseRepeatedly(state);
}

class Drifter : public Component {
public:
    explicit Drifter(Vector3 velocity) : velocity(velocity) {}

protected:
    void OnUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + velocity * Time::Delta()); }

private:
    Vector3 velocity;
};

/// Moving sprites at random depths: updated, sorted and batched, but not rasterised.
void FrameSprites(benchmark::State& state) {
    Engine engine;
    AddCamera(ClearMode::Color);
    Atlas atlas;
    const std::array sprites{atlas.Add("Red", Bitmap(16, 16, {255, 0, 0})),
                             atlas.Add("Blue", Bitmap(8, 8, {0, 0, 255}))};
    std::mt19937 dice;
    std::uniform_real_distribution<float> spread(-5, 5);
    for (int index = 0; index < state.range(0); ++index) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition({spread(dice), spread(dice), spread(dice)});
        object.Add<SpriteRenderer>(sprites[index % sprites.size()]);
        object.Add<Drifter>(Vector3(spread(dice), spread(dice), 0) * 0.01F);
    }
    for (auto _ : state) {
        engine.RunFrame(Rasterise::No);
    }
}

BENCHMARK(DrawReference)->Name("Draw/Reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawSky)->Name("Draw/Sky")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameSprites)->Name("Frame/Sprites")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Com::Brenmoor
