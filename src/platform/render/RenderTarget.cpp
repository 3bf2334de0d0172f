/*
 * Makes an offscreen colour texture with a framebuffer that draws into it, and deletes both at the
 * end. Construction needs a current graphics context, and so does destruction unless `forget` has
 * zeroed the names.
 */
#include "platform/render/RenderTarget.h"

#include <stdexcept>

#include "platform/render/Gl.h"

namespace tovik {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    // The caller may be drawing into another framebuffer, so its binding is put back before the
    // status is judged, on failure too.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter reads mipmaps, which this texture lacks; it could not be
    // sampled with that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so both names are deleted here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        throw std::runtime_error("an offscreen texture of the graphics card could not be made");
    }
}

RenderTarget::~RenderTarget() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

} // namespace tovik
