#pragma once

#include <functional>

namespace SprSDK
{
class CFileChunk;
}

namespace PlaceSDK
{

/// Gets each stored sprite reference, to read it or to clear it.
using SpriteRefVisitor = std::function<void(SprSDK::CFileChunk*&)>;

/// Something that stores references into a sprite library.
class ISpriteRefSource
{
public:
    /// Visits the references that are not null.
    virtual void EnumSpriteRefs(const SpriteRefVisitor& visitor) = 0;

protected:
    ~ISpriteRefSource() = default;
};

} // namespace PlaceSDK
