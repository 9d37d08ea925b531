/*
 * Gathers what the cameras see into one draw list and hands it to a rasteriser. Batch fills the
 * list, Rasterise draws it and Present copies the result to the window, in that order; Capture
 * runs the first two itself. The list, the sorter, the rasteriser and the quality are shared by
 * all calls without a lock, so calls must not overlap.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gl/Rasteriser.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/RunGuarded.h"

#include <algorithm>
#include <stdexcept>

namespace Com::Brenmoor {

namespace {

DrawList frame;
DrawOrder drawOrder;
std::unique_ptr<Rasteriser> rasteriser;
RasterQuality quality{.samples = Graphics::DefaultSamples};

/// Keeps a sprite mask's clip in force for as long as consecutive renderers ask for it, so that they batch.
class MaskTracker {
public:
    void Apply(const Renderer& renderer, Batcher& batcher) {
        const Masking wanted = renderer.Masking();
        const SpriteMask* governing = wanted == Masking::None ? nullptr : SpriteMask::Governing(renderer.Object());
        // With no mask before or now, the wanted masking makes no difference. With the same mask,
        // a change of masking still needs a new clip.
        if (governing == mask && (!mask || wanted == masking)) {
            return;
        }
        Reset(batcher);
        mask = governing;
        masking = wanted;
        if (mask) {
            mask->PushClip(batcher, masking == Masking::Outside);
        }
    }

    void Reset(Batcher& batcher) {
        batcher.ClearClips();
        // `masking` may keep its old value, since it is compared only while there is a mask.
        mask = nullptr;
    }

    bool IsClipping() const { return mask != nullptr; }

private:
    const SpriteMask* mask = nullptr;
    Masking masking = Masking::None;
};

/// Drawing order has nothing to do with the order in memory. The renderer is asked for first, because it says where
/// its object is. Four lines reach the end of a sprite renderer, where what it draws is kept, wherever it starts.
[[gnu::always_inline]] inline void PrefetchAhead(std::span<const DrawOrder::Item> upcoming) {
    // The object's address is read from the renderer, so it is fetched half a lead later, when the
    // renderer has had time to arrive. Near the end of the list there is nothing far enough ahead
    // to fetch.
    if (upcoming.size() > PrefetchLead) {
        Prefetch<4>(upcoming[PrefetchLead].renderer);
        Prefetch<3>(&upcoming[PrefetchLead / 2].renderer->Object());
    }
}

void BatchCamera(const Camera& camera, Batcher& batcher) {
    const CameraView view = camera.View();
    const ClearMode clearing = camera.Clearing();
    if (clearing == ClearMode::Sky) {
        Sky::Draw(batcher, view);
    }
    batcher.BeginPass(view, clearing == ClearMode::Color ? std::optional(camera.Background()) : std::nullopt,
                      clearing != ClearMode::Nothing);

    MaskTracker masks;
    // The items belong to the sorter and hold until its next call, so nothing drawn in this loop
    // may sort again.
    const std::span<const DrawOrder::Item> items = drawOrder.Sort(view, camera.Layers());
    for (std::size_t index = 0; index < items.size(); ++index) {
        PrefetchAhead(items.subspan(index));
        Renderer& renderer = *items[index].renderer;
        masks.Apply(renderer, batcher);
        const bool drawn = RunGuarded("drawing", [&] {
            // Most rows of a long list are scrolled out of sight.
            if (!masks.IsClipping() || batcher.MayShow(renderer.WorldBounds())) {
                // Comes before Draw, which adds shapes without naming a material, as in
                // MeshRenderer.
                batcher.Use(renderer.Material(), nullptr, &renderer.Overrides());
                renderer.Draw(batcher);
            }
        });
        // A draw that failed may have stopped halfway and left clips behind. Forgetting the mask
        // makes the next renderer that wants it push it afresh.
        if (!drawn) {
            masks.Reset(batcher);
        }
    }
}

bool CoversScreen(const Camera* camera) {
    return camera->Clearing() == ClearMode::Sky || camera->Clearing() == ClearMode::Color;
}

Rasteriser& RequireRasteriser() {
    // Made on first use, and again after Release, so that batching alone never asks for a graphics
    // context.
    if (!rasteriser) {
        Display::RequireContext();
        rasteriser = std::make_unique<Rasteriser>();
    }
    return *rasteriser;
}

} // namespace

void Graphics::Batch() {
    Batcher batcher(frame);
    const std::vector<Camera*> cameras = Camera::All();
    // A camera that covers the screen makes those before it pointless.
    const auto backdrop = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    if (backdrop == cameras.rend()) {
        batcher.BeginPass({.pixelSize = Display::Size()}, Color{0, 0, 0, 1}, true);
    }
    // `base` points one past the camera that was found, hence the step back: if the third of four
    // covers the screen, it points at the fourth, and the third and fourth are batched. If none
    // does, there is nothing to step back to and all are batched over black.
    std::for_each(backdrop == cameras.rend() ? cameras.begin() : std::prev(backdrop.base()), cameras.end(),
                  [&batcher](const Camera* camera) { BatchCamera(*camera, batcher); });
}

const DrawList& Graphics::Batched() {
    return frame;
}

void Graphics::Rasterise() {
    RequireRasteriser().Draw(frame, Display::Width(), Display::Height(), quality);
}

void Graphics::Present() {
    RequireRasteriser().CopyToWindow();
    Display::SwapBuffers();
}

void Graphics::Finish() {
    RequireRasteriser().Finish();
}

Bitmap Graphics::Capture() {
    return Capture(0, 0, Display::Width(), Display::Height());
}

Bitmap Graphics::Capture(int x, int y, int width, int height) {
    // Subtracting x, which is known to be at least 0 by then, cannot overflow as adding it to the
    // width could. On a screen 1920 wide, x = 1900 allows a width of 20 but not 21.
    if (x < 0 || y < 0 || width < 1 || height < 1 || width > Display::Width() - x || height > Display::Height() - y) {
        throw std::out_of_range("The rectangle to capture does not lie within the screen");
    }
    // Replaces the list that Batched returns. The check comes first, so a bad rectangle leaves the
    // last frame alone.
    Batch();
    Rasterise();
    return RequireRasteriser().Read(x, y, width, height);
}

void Graphics::SetSamples(int samples) {
    quality.samples = std::max(samples, 1);
}

int Graphics::TextureMipLimit() {
    return quality.mipLimit;
}

void Graphics::SetTextureMipLimit(int levels) {
    quality.mipLimit = std::max(levels, 0);
}

void Graphics::Release() {
    // The quality settings stay as they are for a rasteriser made later.
    rasteriser.reset();
    frame = {};
}

} // namespace Com::Brenmoor
