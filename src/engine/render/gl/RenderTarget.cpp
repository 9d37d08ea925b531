/*
 * Draws into renderbuffers of its own and hands the result on. `Begin`, drawing and `Resolve` must
 * come in that order, since `CopyToWindow` and `Read` take the frame that `Finished` names, which
 * with several samples is filled only by `Resolve`. `Copy` and `Read` change the framebuffer
 * bindings, so the next drawing has to start with `Begin`.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Com::Brenmoor {

RenderTarget::RenderTarget() {
    for (unsigned* frame : {&drawFrame, &resolvedFrame}) {
        glGenFramebuffers(1, frame);
    }
    for (unsigned* buffer : {&drawColor, &drawDepth, &resolvedColor}) {
        glGenRenderbuffers(1, buffer);
    }
}

void RenderTarget::Begin(int newWidth, int newHeight, int newSamples) {
    if (newWidth != width || newHeight != height || newSamples != samples) {
        width = newWidth;
        height = newHeight;
        samples = newSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFrame);
    glViewport(0, 0, width, height);
}

void RenderTarget::Resolve() {
    if (samples > 1) {
        Copy(drawFrame, resolvedFrame);
    }
}

void RenderTarget::CopyToWindow() {
    Copy(Finished(), 0);
}

Bitmap RenderTarget::Read(int x, int y, int readWidth, int readHeight) {
    Bitmap picture(readWidth, readHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
    glReadPixels(x, y, readWidth, readHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL gives the bottom row first, while a bitmap starts at the top.
    picture.FlipRows();
    for (Color32& pixel : picture.Pixels()) {
        // A command that replaces stores its own alpha, which would leave parts of the picture
        // see-through.
        pixel.a = 255;
    }
    return picture;
}

void RenderTarget::Allocate() {
    const auto attach = [this](unsigned buffer, GLenum attachment, GLenum format, int bufferSamples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 asks for plain storage, so 1 sample does not make a multisampled buffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, bufferSamples > 1 ? bufferSamples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFrame);
    attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 1);
    // `attach` works on the bound framebuffer. This one comes last, so the check below applies to
    // it.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFrame);
    attach(drawColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    attach(drawDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

void RenderTarget::Copy(unsigned from, unsigned to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are equal, as OpenGL demands when the source is multisampled.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Com::Brenmoor
