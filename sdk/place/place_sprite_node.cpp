#include "sdk/place/place_sprite_node.h"

#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/draw_list.h"
#include "sdk/place/drawing_rules.h"
#include "sdk/place/place_file.h"

using namespace Engine;
using namespace Engine::Graphics;
using namespace PlaceSDK;

namespace
{

constexpr float kAxisTolerance = 0.0001f;

/// How a frame is stretched or repeated over the object's box.
struct SpriteLayout
{
    CVector2 size;
    CVector2 scale;
    DrawRect source;
};

std::optional<SpriteLayout> LayOut(const CPlaceSpriteObject& object, CVector2 frameSize)
{
    const SpriteStyle& style = object.GetStyle();
    const CVector2 size(object.GetTransform().GetScaledWidth(), object.GetTransform().GetScaledHeight());
    const CVector2 scale(style.tileX ? 1 / style.tileScale.x : size.x / frameSize.x,
                         style.tileY ? 1 / style.tileScale.y : size.y / frameSize.y);
    for (const float factor : {size.x, size.y, frameSize.x, frameSize.y, scale.x, scale.y})
    {
        if (!std::isnormal(factor))
            return std::nullopt;
    }
    const DrawRect source{style.textureOffset.x * frameSize.x, style.textureOffset.y * frameSize.y, size.x / scale.x,
                          size.y / scale.y};
    return SpriteLayout{size, scale, source};
}

DrawFlags GetDrawFlags(const CPlaceSpriteObject& object)
{
    const SpriteStyle& style = object.GetStyle();
    const ObjectFlags& flags = object.GetFlags();
    return ToDrawFlags(flags.opaque ? BlendMode::Opaque : style.blendMode, style.smooth) |
           (style.tileX ? DrawFlag::TileX : 0) | (style.tileY ? DrawFlag::TileY : 0) |
           (flags.flipX ? DrawFlag::MirrorX : 0) | (flags.flipY ? DrawFlag::MirrorY : 0);
}

/// A position, an angle and two scales describe such an object fully, which spares it the matrix.
bool IsFlat(const CPlaceObject& object)
{
    const CTransformRecord& box = object.GetTransform();
    return !object.GetTransformParent() && box.scaleOrientation.w == 1 && std::abs(box.axis.z - 1) < kAxisTolerance;
}

/// From the pixels of the source rectangle, centred on the origin, to the screen.
CMatrix23 GetQuadMatrix(const CPlaceObject& object, const SpriteLayout& layout, CVector2 offset)
{
    const CTransformRecord& box = object.GetTransform();
    CMatrix34 matrix = object.GetWorldTransform();
    matrix.ScaleColumns(box.size.x, box.size.y, box.size.z);
    matrix.ApplyPivot(box.anchor - CVector3(0.5f, 0.5f, 0.5f));
    matrix.ScaleColumns(layout.scale.x / layout.size.x, layout.scale.y / layout.size.y, 1);
    matrix.Translate(CVector3(offset));
    return CMatrix23::FromMatrix34(matrix);
}

} // namespace

CPlaceSpriteNode::CPlaceSpriteNode(CPlaceFile& file, CPlaceSpriteObject& object) : CPlaceObjectNode(file, object) {}

CPlaceSpriteNode::~CPlaceSpriteNode() = default;

std::string_view CPlaceSpriteNode::GetSpriteName() const
{
    const SprSDK::CFileChunk* reference = GetSpriteObject().GetSprite();
    return reference ? reference->GetName().AsView() : std::string_view();
}

void CPlaceSpriteNode::SetFrame(int index)
{
    const int frameCount = m_drawParams ? m_drawParams->GetFrameCount() : 1;
    GetSpriteObject().SetFrame(std::max(std::min(index, frameCount - 1), 0));
}

void CPlaceSpriteNode::CreateInstance()
{
    const SprSDK::CFileChunk* reference = GetSpriteObject().GetSprite();
    if (!IsSprite() || !reference || !reference->GetDrawParams())
        return;
    const int storedFrame = GetFrame();
    m_drawParams = reference->GetDrawParams()->GetAnimSprite()->AddInstance();
    SetFrame(storedFrame);
}

void CPlaceSpriteNode::UpdateAnimation(double time)
{
    if (m_drawParams && GetSpriteObject().GetStyle().animated)
        m_drawParams->SetFrame(m_drawParams->GetAnimSprite()->FrameAtTime(static_cast<float>(time)));
}

void CPlaceSpriteNode::Draw(CDrawList& list, float x, float y, bool ignoreHidden, float alpha)
{
    const CPlaceSpriteObject& object = GetSpriteObject();
    if (!m_drawParams || (!ignoreHidden && object.GetInheritedFlag()))
        return;

    const PackedColor ownColor = object.GetColor().ToRGBA();
    const PackedColor color = WithAlpha(ownColor, FloatToInt<uint8_t>(alpha * AlphaOf(ownColor) + 0.5f));
    const DrawFlags flags = GetDrawFlags(object);
    const auto layout = LayOut(object, m_drawParams->GetFrameSize().ToVector2());
    if (!layout || (AlphaOf(color) == 0 && !(flags & DrawFlag::Opaque)))
        return;

    if (!IsFlat(object))
        return list.DrawCroppedWithParam(*m_drawParams, GetQuadMatrix(object, *layout, {x, y}), layout->source, color,
                                         flags);
    const CTransformRecord& box = object.GetTransform();
    const CVector2 pivot((box.anchor.x - 0.5f) * layout->size.x, (box.anchor.y - 0.5f) * layout->size.y);
    list.DrawTransformed(*m_drawParams, GetCenter() + CVector2(x, y), pivot, box.angle, layout->scale.x,
                         layout->scale.y, layout->source, color, flags);
}

void CPlaceSpriteNode::DrawDirect(float x, float y, bool ignoreHidden, float alpha)
{
    CDrawList list(GetPlaceFile().GetGraphics());
    Draw(list, x, y, ignoreHidden, alpha);
    list.FlushIfAny();
}
