#pragma once

#include "engine/core/stream.h"
#include "engine/geometry/matrix.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// What the particle kit needs from its host. An `int` result is negative on failure.

namespace GlimParticles
{

namespace GlimGraphics
{

constexpr int kSuccess = 0;
constexpr int kFailure = -1;

enum class RenderState
{
    Blending = 0
};

enum class Blend
{
    Zero,
    One,
    DestinationColor,
    InverseDestinationColor,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationAlpha,
    InverseDestinationAlpha,
    SourceAlphaSaturate
};

/// The bits of a vertex format word, in the order of the vertex's fields.
namespace VertexField
{
constexpr std::uint32_t Position = 0x1;
constexpr std::uint32_t PositionW = 0x4;
constexpr std::uint32_t Color = 0x8;
constexpr std::uint32_t TexCoords0 = 0x10000;
constexpr std::uint32_t TexCoords1 = 0x20000;
constexpr std::uint32_t TexCoords2 = 0x40000;
constexpr std::uint32_t TexCoords3 = 0x80000;
} // namespace VertexField

class IVertexBuffer
{
public:
    virtual ~IVertexBuffer() = default;

    virtual int RestoreBuffer() { return kSuccess; }
    virtual int InvalidateBuffer() { return kSuccess; }
    virtual int Write(std::span<const std::byte> data, int offsetBytes, bool discard) = 0;
};

/// A buffer that can only be locked. A device that makes these need not implement `IVertexBuffer`.
class IRawVertexBuffer
{
public:
    virtual ~IRawVertexBuffer() = default;

    virtual int Lock(int offsetBytes, int sizeBytes, bool discard) = 0;
    virtual int Unlock() = 0;
    /// The start of the whole buffer.
    virtual std::byte* GetData() = 0;
};

struct TextureMemory
{
    std::int64_t system = 0;
    std::int64_t video = 0;
};

class ITexture
{
public:
    virtual ~ITexture() = default;

    virtual int Restore() { return kSuccess; }
    virtual TextureMemory GetMemory() const { return {}; }
};

/// An image file, or 32-bit pixels. The kit keeps the bytes for as long as the bitmap made from them lives.
struct ImageData
{
    std::span<const std::uint8_t> bytes;
    bool isEncoded = true;
    int width = 0;
    int height = 0;
};

class IBitmap
{
public:
    virtual ~IBitmap() = default;
};

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual int SetRenderState(RenderState state, bool on) = 0;
    virtual int SetBlendFunc(Blend source, Blend destination) = 0;
    virtual int SetTransform(const Engine::CMatrix34& matrix) = 0;
    /// Null draws untextured.
    virtual int SetTexture(int stage, ITexture* texture) = 0;
    /// True when vertex colours have red in the low byte, false when blue.
    virtual bool GetColorOrder() const = 0;

    virtual int CreateBitmap(std::unique_ptr<IBitmap>& out, const ImageData& image) = 0;
    virtual int CreateTexture(std::unique_ptr<ITexture>& out, const IBitmap& bitmap) = 0;

    // A device overrides either these two, or the raw pair on which their default bodies rest.
    virtual int CreateVertexBuffer(std::unique_ptr<IVertexBuffer>& out, int vertexCount, int vertexSize,
                                   std::uint32_t format);
    virtual int DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount);

    virtual int CreateRawVertexBuffer(std::unique_ptr<IRawVertexBuffer>& out, int vertexCount, int vertexSize,
                                      std::uint32_t format);
    virtual int DrawRawQuads(IRawVertexBuffer& buffer, int firstQuad, int quadCount);
};

} // namespace GlimGraphics

class IGlimStream
{
public:
    virtual ~IGlimStream() = default;

    /// Both return the number of bytes moved.
    virtual int Read(void* buffer, int size) = 0;
    virtual int Write(const void* buffer, int size) = 0;
    virtual void Seek(int offset, Engine::SeekOrigin origin) = 0;
    virtual int Tell() = 0;
};

struct TexCoords
{
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// An outside file that holds the frames of shapes.
class IGlimShapeSource
{
public:
    struct Frame
    {
        std::unique_ptr<GlimGraphics::ITexture> texture;
        int width = 0;
        int height = 0;
        TexCoords texCoords;
    };

    virtual ~IGlimShapeSource() = default;

    virtual std::string_view GetSourceName() const = 0;
    virtual int GetFrameCount(std::string_view shapeName) = 0;
    virtual Frame GetFrameTexture(std::string_view shapeName, int frame) = 0;
};

class IGlimShapeProvider
{
public:
    virtual ~IGlimShapeProvider() = default;

    /// The source is closed by destroying it.
    virtual std::unique_ptr<IGlimShapeSource> Open(std::string_view path, std::string_view shapeName) = 0;
};

class IGlimCollider
{
public:
    struct Motion
    {
        Engine::CVector3 position;
        Engine::CVector3 velocity;
        Engine::CVector3 direction;
    };

    virtual ~IGlimCollider() = default;

    /// True when the particle hits within `step` seconds; the motion is then the one after the hit.
    virtual bool Collide(float time, Motion& motion, float step, float size, int particleIndex, float& hitTime) = 0;
};

} // namespace GlimParticles
