#pragma once

#include <cstdint>

// The codes that all drivers share. `Unset` marks a shadowed state that has never been asked for or applied.

namespace Engine::Graphics
{
enum class Primitive
{
    Points = 1,
    Lines,
    LineStrip,
    Triangles,
    TriangleStrip,
    TriangleFan,
    Quads,
};

/// The buffers that gClear clears; may be combined.
namespace ClearFlag
{
inline constexpr uint32_t Color = 0x1;
inline constexpr uint32_t Depth = 0x2;
inline constexpr uint32_t Stencil = 0x4;
} // namespace ClearFlag

/// The elements of a vertex, which follow each other in this order; may be combined.
namespace VertexFormat
{
/// Three floats.
inline constexpr uint32_t Position = 0x1;
/// One float: the reciprocal w of a position that is transformed already.
inline constexpr uint32_t ReciprocalW = 0x2;
/// Three floats.
inline constexpr uint32_t Normal = 0x4;
/// Four bytes each; see CGraphics::AreColorsInEngineOrder.
inline constexpr uint32_t Color = 0x8;
inline constexpr uint32_t SecondColor = 0x10;
/// Two floats each.
inline constexpr uint32_t TexCoord0 = 0x20;
inline constexpr uint32_t TexCoord1 = 0x40;
inline constexpr uint32_t TexCoord2 = 0x80;
inline constexpr uint32_t TexCoord3 = 0x100;

/// The 24-byte vertex of all 2D drawing.
inline constexpr uint32_t Textured = Position | Color | TexCoord0;
} // namespace VertexFormat

inline constexpr int kTextureStageCount = 4;

enum class IndexFormat
{
    Bits16 = 2,
    Bits32 = 3,
};

enum class RenderSwitch
{
    DepthTest = 1,
    DepthWrite = 2,
    Blend = 3,
    Lighting = 4,
    Fog = 6,
    NormalizeNormals = 7,
    StencilTest = 8,
    ColorMaterial = 9,
    AlphaTest = 10,
    Dither = 11,
};

inline constexpr int kRenderSwitchCount = 12;

/// DestColor, InvDestColor and SrcAlphaSaturate are source factors only.
enum class BlendFactor
{
    Unset = -1,
    Zero = 1,
    One,
    DestColor,
    InvDestColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    SrcAlphaSaturate,
    SrcColor,
    InvSrcColor,
};

struct BlendFunc
{
    BlendFactor source = BlendFactor::Unset;
    BlendFactor destination = BlendFactor::Unset;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kAlphaBlend{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha};

enum class TextureFilter
{
    Unset = -1,
    Point = 1,
    Linear,
    Anisotropic,
};

enum class MipFilter
{
    Unset = -1,
    None = 1,
    Linear,
    Anisotropic,
};

struct FilterState
{
    TextureFilter minification = TextureFilter::Unset;
    TextureFilter magnification = TextureFilter::Unset;
    MipFilter mip = MipFilter::Unset;

    bool operator==(const FilterState&) const = default;
};

inline constexpr FilterState kPointFilter{TextureFilter::Point, TextureFilter::Point, MipFilter::None};
inline constexpr FilterState kLinearFilter{TextureFilter::Linear, TextureFilter::Linear, MipFilter::None};

/// The parts of a blend function or a filter that a driver need not set again; may be combined.
namespace Unchanged
{
inline constexpr uint32_t Source = 0x1;
inline constexpr uint32_t Destination = 0x2;

inline constexpr uint32_t Minification = 0x1;
inline constexpr uint32_t Magnification = 0x2;
inline constexpr uint32_t Mip = 0x4;
} // namespace Unchanged

/// A driver without mirroring clamps.
enum class TextureAddress
{
    Repeat = 1,
    Clamp,
    Mirror,
};

/// Which triangles are dropped, by their winding on the screen.
enum class CullMode
{
    None = 0,
    CounterClockwise,
    Clockwise,
};

enum class CursorId
{
    Unset = -1,
    Arrow = 1,
    TextBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNorthWest,
    SizeNorthEast,
    SizeHorizontal,
    SizeVertical,
    Move,
    No,
    Hand,
    ArrowWait,
    Help,
    /// No system cursor over the window: the game draws its own.
    Hidden,
};
} // namespace Engine::Graphics
