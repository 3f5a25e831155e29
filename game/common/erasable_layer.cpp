#include "game/common/erasable_layer.h"

#include "engine/core/exception.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/graphics.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"
#include "particles/glim_file.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <utility>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr std::string_view kDirtName = "Texture";
constexpr uint8_t kOpaque = 255;
/// Per second.
constexpr float kFadeSpeed = 1.5f;
/// The stamps on the way between two points of a stroke lie this share of the brush's side apart.
constexpr float kStampSpacing = 0.25f;
/// A stroke across a long way, as after a stall, is bounded in its work.
constexpr int kMostStampsOnTheWay = 256;
constexpr float kHighlightSpeed = 2;
/// Between the percentage and the edge of the dirt, as shares of its size.
constexpr CVector2 kTextInset{0.03f, 0.02f};

CPlaceSpriteNode& GetSprite(const CPlaceLayerNode& layer, std::string_view name)
{
    CPlaceSpriteNode& sprite = layer.GetObject(name).AsSpriteObject();
    if (!sprite.GetDrawParams())
        throw CException("Object '%s' in place layer '%s' has no sprite", name, layer.GetName());
    return sprite;
}

CBitmapData CopyCurrentFrame(const CDrawParams& sprite)
{
    CBitmap bitmap;
    sprite.GetAnimSprite()->GenerateBitmap(sprite.GetFrame(), bitmap);
    return bitmap.GetData().ToDefaultFormat();
}

CRectF TransformRect(const CMatrix23& transform, const CRectF& rect)
{
    return CRectF::FromPoints(transform.TransformPoint(rect.TopLeft()), transform.TransformPoint(rect.BottomRight()));
}

} // namespace

CErasableLayer::CErasableLayer(IGameServices& app, const CDrawParams& brush, CPlaceLayerNode& layer, Options options)
    : m_app(app), m_brush(brush), m_layer(layer), m_background(GetSprite(layer, "Background")),
      m_dirt(GetSprite(layer, kDirtName)), m_font(std::move(options.font)),
      m_percentageText(std::move(options.percentageText)), m_backgroundRect(m_background.GetBounds()),
      m_textures(app.GetGraphics()), m_threshold(1 - options.completePercent / 100), m_viewOnly(options.viewOnly)
{
    const CPlaceObjectNode* frame = layer.FindObject("rect");
    m_frameRect = (frame ? *frame : layer.GetObjects()[0]).GetBounds();
    for (CPlaceObjectNode& object : layer.GetObjects())
    {
        if (object.IsSprite() && object.GetName() != "brush" && (m_viewOnly || object.GetName() != "texture"))
            m_drawn.push_back(&object);
    }
    if (options.buildNow)
        BuildMask();
}

CErasableLayer::~CErasableLayer()
{
    StopDust();
}

void CErasableLayer::CheckMaskSize(CPoint size) const
{
    const CPoint dirtSize = m_dirt.GetDrawParams()->GetFrameSize();
    if (size != dirtSize)
        throw CException("Texture size of %s (%d, %d) <> %s (%d, %d) ", m_background.GetSpriteName(), size.x, size.y,
                         m_dirt.GetSpriteName(), dirtSize.x, dirtSize.y);
}

void CErasableLayer::BuildMask()
{
    if (m_maskTexture)
        return;
    m_brushImage = CopyCurrentFrame(m_brush);
    m_maskSize = m_background.GetDrawParams()->GetFrameSize();
    CheckMaskSize(m_maskSize);

    const CBitmapData dirt = CopyCurrentFrame(*m_dirt.GetDrawParams());
    CBitmapData mask(RoundUpToPowerOfTwo(m_maskSize.x), RoundUpToPowerOfTwo(m_maskSize.y));
    for (int y = 0; y < dirt.height; ++y)
        std::copy_n(dirt.Row(y), dirt.width, mask.Row(y));
    m_initialAlphaSum = 0;
    for (const uint32_t texel : dirt.Pixels())
        m_initialAlphaSum += AlphaOf(texel);
    m_alphaSum = m_initialAlphaSum;

    const CRefPointer<CBitmap> bitmap = MakeRef<CBitmap>();
    bitmap->Assign(std::move(mask));
    m_maskTexture = m_textures.Create({.source = bitmap, .releaseSourcePixels = false});
    // Dirt without any opacity has nothing to rub away. A layer that asks for nothing to go still waits for a stroke.
    if (m_initialAlphaSum == 0)
        UpdateProgress();
}

void CErasableLayer::EraseAt(float x, float y, double time)
{
    if (IsComplete() || m_backgroundRect.IsEmpty())
        return;
    BuildMask();

    const CVector2 inside = m_transform.Invert().TransformPoint({x, y}) - m_backgroundRect.TopLeft();
    const CVector2 size = m_maskSize.ToVector2();
    const CVector2 texel(inside.x * (size.x / m_backgroundRect.Width()),
                         inside.y * (size.y / m_backgroundRect.Height()));
    // Sixteen bits reach past any mask, and keep a stray point from overflowing.
    const CPoint at(FloatToInt<int16_t>(std::floor(texel.x + 0.5f)), FloatToInt<int16_t>(std::floor(texel.y + 0.5f)));
    bool touched = false;
    if (const std::optional<CPoint> from = std::exchange(m_strokeTexel, at))
    {
        const CVector2 way = (at - *from).ToVector2();
        const float spacing =
            std::max(1.0f, static_cast<float>(std::min(m_brushImage.width, m_brushImage.height)) * kStampSpacing);
        const int stamps = std::min(FloatToInt(std::ceil(way.Length() / spacing)), kMostStampsOnTheWay);
        for (int stamp = 1; stamp < stamps; ++stamp)
            touched = Stamp(*from + CPoint::FromVector2(way * (static_cast<float>(stamp) / stamps))) || touched;
    }
    touched = Stamp(at) || touched;

    UpdateDust({x, y}, touched, time);
    UpdateProgress();
    if (touched)
        m_maskTexture->GetTexture()->UpdateRect({0, 0, m_maskSize.x, m_maskSize.y});
}

bool CErasableLayer::Stamp(CPoint texel)
{
    CRect brush(0, 0, m_brushImage.width, m_brushImage.height);
    brush.Offset(texel.x - m_brushImage.width / 2, texel.y - m_brushImage.height / 2);
    const CRect area = brush.ClippedTo({0, 0, m_maskSize.x, m_maskSize.y});
    if (area.IsEmpty())
        return false;

    CBitmapData& mask = m_maskTexture->GetTexture()->GetBitmap()->GetData();
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            uint32_t& dirt = mask.At(x, y);
            const uint8_t allowed = kOpaque - AlphaOf(m_brushImage.At(x - brush.left, y - brush.top));
            const uint8_t alpha = std::min(allowed, AlphaOf(dirt));
            m_alphaSum += alpha - AlphaOf(dirt);
            dirt = WithAlpha(dirt, alpha);
        }
    }
    return true;
}

void CErasableLayer::UpdateProgress()
{
    const auto initial = static_cast<float>(m_initialAlphaSum);
    const float left = initial > 0 ? static_cast<float>(m_alphaSum) / initial : 0;
    if (left <= m_threshold || m_initialAlphaSum == 0)
    {
        m_progress = 1;
        SetComplete();
    }
    else
    {
        m_progress = ClampUnit(1 - (left - m_threshold) / (1 - m_threshold));
    }
}

void CErasableLayer::SetComplete()
{
    m_complete = true;
    StopDust();
}

void CErasableLayer::SetParticleFile(Particles::CGlimFile* file)
{
    m_particleFile = file;
}

void CErasableLayer::UpdateDust(CVector2 point, bool touched, double time)
{
    const bool moved = std::exchange(m_lastPoint, point) != point;
    Particles::CGlimFile* file = m_particleFile.Get();
    if (!file)
        return;

    if (m_dust.IsAlive() && !(touched && moved))
        StopDust();
    else if (!m_dust.IsAlive() && moved)
        m_dust = file->CreateEmitter("dust_brush", static_cast<float>(time));
    if (Particles::CGlimEmitterInstance* dust = m_dust.Get())
        dust->SetPosition(point.x, point.y);
}

void CErasableLayer::StopDust()
{
    if (EmitterRef dust = std::exchange(m_dust, nullptr).Lock())
    {
        dust->emit = false;
        m_fadingDust.push_back(std::move(dust));
    }
}

void CErasableLayer::Update(double step)
{
    if (m_complete)
        m_fade = ClampUnit(m_fade - kFadeSpeed * static_cast<float>(step));
    std::erase_if(m_fadingDust, [](const EmitterRef& dust) { return dust->finished || !dust->HasParticles(); });
}

void CErasableLayer::FadeHighlight(bool on, double step)
{
    const float change = kHighlightSpeed * static_cast<float>(step);
    m_highlightAlpha = ClampUnit(m_highlightAlpha + (on ? change : -change));
    if (m_highlightObject)
        m_highlightObject->SetAlpha(m_highlightAlpha);
}

void CErasableLayer::SetTransforms(const CMatrix23& picture, const CMatrix23& border)
{
    m_transform = picture;
    m_borderTransform = border;
}

CRectF CErasableLayer::GetScreenFrameRect() const
{
    return TransformRect(m_transform, m_frameRect);
}

void CErasableLayer::Draw(float alpha)
{
    if (m_alphaFactor == 0)
        return;
    const ScopedDrawAlpha faded(m_app.GetGraphics(), alpha * m_alphaFactor);
    DrawObjects();

    const ScopedTransform screen(m_app.GetGraphics(), {});
    DrawDust();
    if (m_showPercentage && !m_viewOnly)
        DrawPercentage();
}

void CErasableLayer::DrawObjects()
{
    for (CPlaceObjectNode* object : m_drawn)
    {
        const bool isBorder = object->GetName() == "door_border";
        const ScopedTransform placed(m_app.GetGraphics(), isBorder ? m_borderTransform : m_transform);
        if (object->GetName() == kDirtName)
            DrawDirt();
        else
            object->DrawDirect(0, 0, false, 1);
    }
}

void CErasableLayer::DrawDirt() const
{
    if (!m_maskTexture || m_fade == 0 || m_initialAlphaSum == 0)
        return;
    CDrawParams mask(m_app.GetGraphics());
    mask.SetTexture(m_maskTexture);
    const CVector2 size = m_maskSize.ToVector2();
    mask.DrawNow(mask.At(m_backgroundRect.TopLeft())
                     .Cropped(0, 0, m_maskSize.x, m_maskSize.y)
                     .Scaled(m_backgroundRect.Width() / size.x, m_backgroundRect.Height() / size.y)
                     .Colored(PackedWhiteWithAlpha(m_fade))
                     .WithFlags(DrawFlag::SmoothBlend));
}

void CErasableLayer::DrawDust() const
{
    const auto draw = [&](Particles::CGlimEmitterInstance* dust) {
        if (!dust || !m_particleFile.IsAlive())
            return;
        // The dust lives on the screen, whatever transform the other effects have been given.
        dust->GetEmitter().SetTransform({});
        m_particleFile.Get()->DrawEmitter(dust);
    };
    for (const EmitterRef& dust : m_fadingDust)
        draw(dust.Get());
    draw(m_dust.Get());
}

void CErasableLayer::DrawPercentage() const
{
    CRectF box = TransformRect(m_transform, m_dirt.GetWorldBounds());
    box.Deflate(box.Width() * kTextInset.x, box.Height() * kTextInset.y);
    CTextObject text(m_app.GetGraphics());
    text.SetFont(m_font);
    text.LayoutInRect(FillText(m_percentageText, {FloatToInt(m_progress * 100)}).AsView(), box.left, box.top, box.right,
                      box.bottom, TextFlag::Bottom);
}
