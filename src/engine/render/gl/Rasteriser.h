#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

#include <map>
#include <optional>

namespace Com::Brenmoor {

struct RasterQuality {
    int samples = 1;
    int mipLimit = 0;
};

/// Draws draw lists with OpenGL ES 3. It lives as long as the context does, so it and its parts leave their OpenGL
/// objects to be freed with that.
class Rasteriser {
public:
    Rasteriser();

    void Draw(const DrawList& list, int width, int height, RasterQuality quality);

    void Finish();
    void CopyToWindow();
    /// A rectangle of the picture, counted from the bottom left.
    Bitmap Read(int x, int y, int width, int height);

private:
    void DrawPass(const DrawList& list, const DrawList::Pass& pass);
    void Execute(const DrawList::Command& command, const CameraView& view);
    void ApplyClip(const DrawList& list, int index, const CameraView& view);
    void ApplyBlend(BlendMode blend, const CameraView& view);
    const ShaderProgram& Program(const std::string& shader, bool textured);

    RenderTarget target;
    GpuCache cache;
    /// Each shader in its plain and its textured form.
    std::map<std::string, std::array<std::optional<ShaderProgram>, 2>> programs;
    GpuGeometry stream;
    /// Whether the depth buffer holds models that the present pass must heed.
    bool hasDepth = false;
};

} // namespace Com::Brenmoor
