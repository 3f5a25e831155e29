#include "sdk/place/place_sprite_object.h"

#include "engine/graphics/draw_params.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/spr/sprite.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kSpriteChunk = 0x40;
constexpr uint32_t kVersionWithoutColor = 2;

Graphics::CDrawParams* FindInstance(const CPlaceSpriteObject& object)
{
    const auto* node = static_cast<const CPlaceSpriteNode*>(object.GetNode());
    return node ? node->GetDrawParams() : nullptr;
}

} // namespace

void CPlaceSpriteObject::SetSprite(SprSDK::CFileChunk* sprite)
{
    m_sprite = sprite;
    SetKind(sprite ? ObjectKind::Sprite : ObjectKind::SpriteWithoutImage);
}

int CPlaceSpriteObject::GetFrame() const
{
    const Graphics::CDrawParams* instance = FindInstance(*this);
    return instance ? instance->GetFrame() : m_frame;
}

void CPlaceSpriteObject::SetFrame(int frame)
{
    if (Graphics::CDrawParams* instance = FindInstance(*this))
        instance->SetFrame(frame);
    else
        m_frame = frame;
}

int CPlaceSpriteObject::GetFrameCount() const
{
    if (!m_sprite)
        return -1;
    return m_sprite->GetSprite() ? m_sprite->GetSprite()->GetFrameCount() : 0;
}

void CPlaceSpriteObject::CopyTo(CPlaceObject& target) const
{
    CPlaceObject::CopyTo(target);
    auto& sprite = dynamic_cast<CPlaceSpriteObject&>(target);
    sprite.m_style = m_style;
    sprite.m_sprite = m_sprite;
    sprite.SetFrame(GetFrame());
}

void CPlaceSpriteObject::Serialize(CArchive& archive, int documentVersion)
{
    // A file may call an object a sprite and name no image for it; we never write one so.
    if (archive.IsWriting())
        SetSprite(m_sprite);
    CPlaceObject::Serialize(archive, documentVersion);

    const RequiredChunk chunk(archive, kSpriteChunk, kVersionWithoutColor);
    GetDocument().GetSpriteLib().SerializeReference(archive, m_sprite);
    archive.Serialize(m_style.textureOffset);
    archive.SerializeBool32(m_style.tileX);
    archive.SerializeBool32(m_style.tileY);
    archive.Serialize(m_style.tileScale);
    if (chunk.Version() < kVersionWithoutColor)
        SetColor(archive.Read<uint32_t>());

    int32_t frame = GetFrame();
    archive.Serialize(frame);
    SetFrame(frame);
    SerializeBlendWord(archive, {{m_style.animated, 0}, {m_style.smooth, 1}}, m_style.blendMode);
}

void CPlaceSpriteObject::EnumSpriteRefs(const SpriteRefVisitor& visitor)
{
    if (!m_sprite)
        return;
    visitor(m_sprite);
    if (!m_sprite)
        SetSprite(nullptr);
}

} // namespace PlaceSDK
