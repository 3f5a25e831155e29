#pragma once

#include "particles/kit/document.h"
#include "particles/kit/quad_stream.h"

namespace GlimParticles
{

/// What all files of a library share.
struct LibraryContext
{
    std::uint32_t flags = 0;
    IGlimShapeProvider* shapeProvider = nullptr;
    CQuadStream quads;
};

/// A shape with the device's side of its frames.
struct LoadedShape
{
    struct FrameTexture
    {
        std::unique_ptr<GlimGraphics::ITexture> texture;
        TexCoords texCoords;
    };

    Shape* shape = nullptr;
    bool used = false;
    /// For a reference.
    std::unique_ptr<IGlimShapeSource> source;
    /// One per frame.
    std::vector<FrameTexture> textures;
};

/// The content of a loaded file, with its shape sources, textures and mesh buffers.
class CResources
{
public:
    CResources(LibraryContext& library, Document document);
    CResources(const CResources&) = delete;

    const Document& GetDocument() const { return m_document; }
    CQuadStream& GetQuadStream() const { return m_library.quads; }
    /// Null for a layer that names no shape, an unknown one, or one without frames.
    const LoadedShape* FindShape(const Layer& layer) const;

    void CreateTextures();
    void ReleaseTextures();
    void RestoreTextures();
    GlimGraphics::TextureMemory GetTextureMemory() const;

private:
    struct Bitmap
    {
        std::vector<std::uint8_t> decodedPixels;
        std::unique_ptr<GlimGraphics::IBitmap> bitmap;
    };

    LoadedShape LoadShape(Shape& shape) const;
    void CreateMeshBuffer(const Mesh& mesh);
    void CreateFrameTexture(LoadedShape& loaded, std::size_t index) const;
    void LoadBitmap(Bitmap& out, std::span<const std::uint8_t> file, const char* failureMessage) const;

    LibraryContext& m_library;
    Document m_document;
    std::vector<LoadedShape> m_shapes;
    std::vector<Bitmap> m_meshBitmaps;
    std::vector<std::unique_ptr<GlimGraphics::IVertexBuffer>> m_meshBuffers;
};

} // namespace GlimParticles
