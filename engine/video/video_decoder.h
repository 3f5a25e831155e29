#pragma once

#include "engine/geometry/vector.h"

namespace Engine
{
class CStream;

namespace Graphics
{
class CBitmap;
class CHardwareTexture;
struct PixelFormat;
} // namespace Graphics

/// Decodes a video once, from its start to its end. Times are in seconds. A damaged file throws CException.
class CVideoDecoder
{
public:
    virtual ~CVideoDecoder() = default;

    /// The stream must outlive the decoder.
    virtual void Init(CStream& stream) = 0;
    virtual CPoint GetSize() const = 0;
    /// The largest picture that the film's own frames state, known once it is initialised: (0, 0) when none does.
    virtual CPoint GetLargestPicture() const = 0;
    /// The time of the last frame.
    virtual double GetDuration() const { return 0.0; }

    /// Makes the first picture at or after that time the current one; true when there is none.
    virtual bool DecodeFrame(double time) = 0;
    /// Writes the current frame, if any, into the top left of a bitmap that is meant for a texture of that format.
    virtual void ConvertFrame(const Graphics::PixelFormat& textureFormat, Graphics::CBitmap& bitmap) = 0;
    /// Through the texture's own bitmap, which must have kept its pixels.
    void UpdateTexture(Graphics::CHardwareTexture& texture);
};
} // namespace Engine
