#include "particles/kit/resources.h"

#include "engine/image/bitmap_io.h"
#include "particles/kit/glim.h"
#include "particles/kit/glim_exception.h"

#include <algorithm>

namespace GlimParticles
{
namespace
{

/// The longer side of a frame from an outside source, whatever its pixels.
constexpr float kReferencedFrameSize = 64;

std::vector<ShortVertex> UnrollTriangles(const Mesh& mesh)
{
    const Mesh::UvChannel* channel = mesh.channels.empty() ? nullptr : &mesh.channels.front();
    std::vector<ShortVertex> vertices;
    for (std::size_t triangle = 0; triangle < mesh.triangles.size(); ++triangle)
    {
        const bool mapped = channel && triangle < channel->triangles.size();
        for (std::size_t corner = 0; corner < 3; ++corner)
            vertices.push_back({mesh.vertices[mesh.triangles[triangle][corner]], Engine::kPackedWhite,
                                mapped ? channel->uvs[channel->triangles[triangle][corner]] : Engine::CVector2()});
    }
    return vertices;
}

} // namespace

CResources::CResources(LibraryContext& library, Document document)
    : m_library(library), m_document(std::move(document)), m_meshBitmaps(m_document.images.size())
{
    for (Shape& shape : m_document.shapes)
        m_shapes.push_back(LoadShape(shape));
    for (const MeshReference& reference : m_document.meshReferences)
        if (const Mesh* mesh = FindById(m_document.meshes, reference.meshId); mesh && !mesh->triangles.empty())
            CreateMeshBuffer(*mesh);
}

LoadedShape CResources::LoadShape(Shape& shape) const
{
    LoadedShape loaded{&shape};
    if (shape.isReference)
    {
        if (m_library.shapeProvider)
            loaded.source = m_library.shapeProvider->Open(shape.path, shape.name);
        if (!loaded.source)
            throw CGlimException("Unable to open '%s' for Glim shape '%s'", shape.path, shape.name);
        shape.frames.resize(std::max(loaded.source->GetFrameCount(shape.name), 0));
    }
    loaded.textures.resize(shape.frames.size());

    const auto usesShape = [&](const EmitterTemplate& emitter) { return emitter.UsesShape(shape.id); };
    loaded.used =
        (m_library.flags & LibraryFlag::AllShapes) != 0 ||
        (FindById(m_document.shapes, shape.id) == &shape && std::ranges::any_of(m_document.emitters, usesShape));
    if (!loaded.used)
        for (Shape::Frame& frame : shape.frames)
            frame.file = std::vector<std::uint8_t>();
    return loaded;
}

void CResources::CreateMeshBuffer(const Mesh& mesh)
{
    const std::vector<ShortVertex> vertices = UnrollTriangles(mesh);
    auto& buffer = m_meshBuffers.emplace_back();
    CheckDeviceResult(m_library.quads.GetDevice().CreateVertexBuffer(buffer, static_cast<int>(vertices.size()),
                                                                     sizeof(ShortVertex), ShortVertex::kFormat),
                      "Unable to create mesh vertex buffer");
    CheckDeviceResult(buffer->Write(std::as_bytes(std::span(vertices)), 0, true),
                      "Can't copy buffer data to mesh vertex buffer");
}

const LoadedShape* CResources::FindShape(const Layer& layer) const
{
    const auto found =
        std::ranges::find_if(m_shapes, [&](const LoadedShape& loaded) { return loaded.shape->id == layer.shapeId; });
    return found == m_shapes.end() || found->textures.empty() ? nullptr : &*found;
}

void CResources::CreateTextures()
{
    for (LoadedShape& loaded : m_shapes)
        for (std::size_t frame = 0; loaded.used && frame < loaded.textures.size(); ++frame)
            if (!loaded.textures[frame].texture)
                CreateFrameTexture(loaded, frame);
    for (std::size_t image = 0; image < m_meshBitmaps.size(); ++image)
        if (!m_meshBitmaps[image].bitmap)
            LoadBitmap(m_meshBitmaps[image], m_document.images[image].file, "Can't create mesh bitmap");
}

void CResources::CreateFrameTexture(LoadedShape& loaded, std::size_t index) const
{
    Shape::Frame& frame = loaded.shape->frames[index];
    if (!loaded.source)
    {
        const char* const failure = "Can't create shape texture";
        Bitmap bitmap;
        LoadBitmap(bitmap, frame.file, failure);
        CheckDeviceResult(m_library.quads.GetDevice().CreateTexture(loaded.textures[index].texture, *bitmap.bitmap),
                          failure);
        return;
    }
    IGlimShapeSource::Frame outside = loaded.source->GetFrameTexture(loaded.shape->name, static_cast<int>(index));
    const auto longerSide = static_cast<float>(std::max({outside.width, outside.height, 1}));
    frame.width = kReferencedFrameSize * static_cast<float>(outside.width) / longerSide;
    frame.height = kReferencedFrameSize * static_cast<float>(outside.height) / longerSide;
    loaded.textures[index] = {std::move(outside.texture), outside.texCoords};
}

void CResources::LoadBitmap(Bitmap& out, std::span<const std::uint8_t> file, const char* failureMessage) const
{
    GlimGraphics::ImageData data{file};
    if ((m_library.flags & LibraryFlag::EncodedImages) == 0)
    {
        BitmapIO::Image image;
        if (!BitmapIO::Load(image, file))
            throw GlimGraphics::CGlimGraphicsException("Unable to load bitmap", GlimGraphics::kFailure);
        image = image.ToDefaultFormat();
        out.decodedPixels.assign(image.pixels.Bytes(), image.pixels.Bytes() + image.pixels.Size());
        data = {out.decodedPixels, false, image.width, image.height};
    }
    CheckDeviceResult(m_library.quads.GetDevice().CreateBitmap(out.bitmap, data), failureMessage);
}

void CResources::ReleaseTextures()
{
    for (LoadedShape& loaded : m_shapes)
        for (LoadedShape::FrameTexture& frame : loaded.textures)
            frame.texture.reset();
}

void CResources::RestoreTextures()
{
    for (LoadedShape& loaded : m_shapes)
        for (LoadedShape::FrameTexture& frame : loaded.textures)
            if (frame.texture)
                frame.texture->Restore();
}

GlimGraphics::TextureMemory CResources::GetTextureMemory() const
{
    GlimGraphics::TextureMemory total;
    for (const LoadedShape& loaded : m_shapes)
        for (const LoadedShape::FrameTexture& frame : loaded.textures)
        {
            const auto memory = frame.texture ? frame.texture->GetMemory() : GlimGraphics::TextureMemory();
            total.system += memory.system;
            total.video += memory.video;
        }
    return total;
}

} // namespace GlimParticles
