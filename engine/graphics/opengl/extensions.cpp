#include "engine/graphics/opengl/extensions.h"

#include "platform/gl_context.h"

namespace Engine::Graphics
{
GlExtensions GlExtensions::Load(const Platform::GlContext& context)
{
    const std::string_view names = GetGlString(GL_EXTENSIONS);
    const auto has = [&](std::string_view extension) { return names.find(extension) != std::string_view::npos; };
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(context.FindEntryPoint(name));
    };

    GlExtensions gl;
    find(gl.activeTexture, "glActiveTextureARB");
    find(gl.clientActiveTexture, "glClientActiveTextureARB");
    find(gl.secondaryColorPointer, "glSecondaryColorPointerEXT");
    if (has("GL_ARB_texture_compression"))
        find(gl.compressedTexImage2D, "glCompressedTexImage2DARB");
    if (has("GL_EXT_framebuffer_object"))
    {
        find(gl.genFramebuffers, "glGenFramebuffersEXT");
        find(gl.bindFramebuffer, "glBindFramebufferEXT");
        find(gl.framebufferTexture2D, "glFramebufferTexture2DEXT");
        find(gl.deleteFramebuffers, "glDeleteFramebuffersEXT");
    }
    gl.s3tc = gl.compressedTexImage2D && has("GL_EXT_texture_compression_s3tc");
    return gl;
}

std::string_view GetGlString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace Engine::Graphics
