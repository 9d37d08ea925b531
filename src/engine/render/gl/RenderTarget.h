#pragma once

#include "engine/render/Bitmap.h"

namespace Com::Brenmoor {

/// The buffer that frames are drawn into. It is our own rather than the window's, because an off-screen surface can
/// neither be resized nor multisampled.
class RenderTarget {
public:
    RenderTarget();

    /// Directs drawing here, remaking the buffers if they no longer fit.
    void Begin(int newWidth, int newHeight, int newSamples);
    /// Averages the samples into the finished picture.
    void Resolve();

    void CopyToWindow();
    Bitmap Read(int x, int y, int readWidth, int readHeight);

private:
    void Allocate();
    void Copy(unsigned from, unsigned to);
    unsigned Finished() const { return samples > 1 ? resolvedFrame : drawFrame; }

    unsigned drawFrame = 0;
    unsigned drawColor = 0;
    unsigned drawDepth = 0;
    unsigned resolvedFrame = 0;
    unsigned resolvedColor = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
};

} // namespace Com::Brenmoor
