#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <string_view>

namespace Platform
{
class GlContext;
}

namespace Engine::Graphics
{
/// The functions beyond OpenGL 1.1 that the driver uses; null where the context lacks them.
struct GlExtensions
{
    PFNGLACTIVETEXTUREARBPROC activeTexture = nullptr;
    PFNGLCLIENTACTIVETEXTUREARBPROC clientActiveTexture = nullptr;
    PFNGLSECONDARYCOLORPOINTEREXTPROC secondaryColorPointer = nullptr;
    PFNGLCOMPRESSEDTEXIMAGE2DARBPROC compressedTexImage2D = nullptr;
    PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebufferTexture2D = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers = nullptr;
    bool s3tc = false;

    /// The context must be current.
    static GlExtensions Load(const Platform::GlContext& context);

    bool HasFramebuffers() const { return framebufferTexture2D != nullptr; }
};

/// One of the current context's texts about itself, such as GL_VERSION; empty when it has none.
std::string_view GetGlString(GLenum name);
} // namespace Engine::Graphics
