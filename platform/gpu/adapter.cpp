#include "platform/gpu/adapter.h"

#include "platform/display.h"
#include "platform/gl_context.h"
#include "platform/gpu/opengl.h"

#include <cstdio>

namespace Platform::Gpu
{
namespace
{
constexpr std::pair kRequiredVersion(3u, 3u);

std::string GetText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

AdapterIdentifier ReadIdentifier()
{
    AdapterIdentifier identifier{.description = GetText(GL_RENDERER), .driver = GetText(GL_VENDOR)};
    std::sscanf(GetText(GL_VERSION).c_str(), "%u.%u", &identifier.majorVersion, &identifier.minorVersion);
    return identifier;
}

template <class Code>
constexpr std::uint32_t AllUpTo(Code last)
{
    return 2 * Caps::Bit(last) - 1;
}

Caps ReadCaps(std::string_view renderer)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const bool onProcessor = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe");
    const bool compresses = Contains(GetText(GL_EXTENSIONS), "GL_EXT_texture_compression_s3tc");
    return {.device =
                (onProcessor ? 0 : Caps::kHardwareVertexProcessing) | (compresses ? Caps::kCompressedTextures : 0),
            .raster = Caps::kDepthTest | Caps::kFog,
            .sourceBlends = AllUpTo(Blend::SourceAlphaSaturated),
            .targetBlends = AllUpTo(Blend::InverseTargetAlpha),
            .operations = AllUpTo(Operation::DotProduct),
            .maxTextureWidth = maxSize,
            .maxTextureHeight = maxSize,
            .maxTextureRepeat = maxSize};
}
} // namespace

std::shared_ptr<Adapter> Adapter::Create(Window& window)
{
    std::shared_ptr<GlContext> context = GlContext::Create(window);
    if (!context || !context->MakeCurrent())
        return nullptr;
    const std::shared_ptr<Adapter> adapter(new Adapter(window, std::move(context)));
    const AdapterIdentifier& identifier = adapter->GetIdentifier();
    return std::pair(identifier.majorVersion, identifier.minorVersion) >= kRequiredVersion ? adapter : nullptr;
}

Adapter::Adapter(Window& window, std::shared_ptr<GlContext> context)
    : m_window(window), m_context(std::move(context)), m_identifier(ReadIdentifier()),
      m_caps(ReadCaps(m_identifier.description))
{
}

Format Adapter::GetDisplayFormat() const
{
    const std::optional<DisplayMode> desktop = GetDisplay().GetDesktopMode();
    return desktop ? FormatOfDisplay(desktop->bitsPerPixel) : Format::X8R8G8B8;
}

bool Adapter::CheckTextureFormat(Format format) const
{
    return IsCompressed(format) ? (m_caps.device & Caps::kCompressedTextures) != 0 : !IsDepth(format);
}

DeviceResult Adapter::CreateDevice(VertexProcessing processing, const PresentParameters& parameters,
                                   std::shared_ptr<Device>& device) const
{
    if (processing == VertexProcessing::Hardware && (m_caps.device & Caps::kHardwareVertexProcessing) == 0)
        return DeviceResult::NotAvailable;

    const auto candidate = std::make_shared<Device>(m_window, m_context, m_caps.maxTextureWidth);
    const DeviceResult result = candidate->Reset(parameters);
    if (Succeeded(result))
        device = candidate;
    return result;
}
} // namespace Platform::Gpu
