#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "engine/graphics/texture_manager.h"
#include "engine/image/bitmap_data.h"

#include <optional>
#include <string>

namespace Engine::Graphics
{
class CDrawParams;
class CFont;
} // namespace Engine::Graphics

namespace Particles
{
class CGlimEmitterInstance;
class CGlimFile;
} // namespace Particles

class CPlaceLayerNode;
class CPlaceObjectNode;
class CPlaceSpriteNode;
class IGameServices;

/// A place layer that the player rubs clean: the dirt, the sprite "Texture", lies over the sprite "Background" of the
/// same size, and fades away once enough of it is gone. "rect", or the first object, is the picture's frame.
/// The place file and the brush's file must outlive it. Faulty content throws Engine::CException.
class CErasableLayer final : public Engine::CReferenced
{
public:
    struct Options
    {
        /// How much of the dirt has to go.
        float completePercent = 100;
        /// For the percentage.
        Engine::CRefPointer<Engine::Graphics::CFont> font{};
        /// The percentage's words, with "%i" for the whole number.
        std::string percentageText = "%i%%";
        /// Complete from the start: it cannot be rubbed, and shows its "texture" sprites too.
        bool viewOnly = false;
        /// Else the owner calls `BuildMask` once the sprites have their textures.
        bool buildNow = true;
    };

    CErasableLayer(IGameServices& app, const Engine::Graphics::CDrawParams& brush, CPlaceLayerNode& layer,
                   Options options);
    ~CErasableLayer() override;

    /// Makes the dirt that the brush works on, unless it exists.
    void BuildMask();
    bool HasMask() const { return static_cast<bool>(m_maskTexture); }

    /// The brush at a point of the screen, and along the way to it from the last point of the same stroke, so that a
    /// stroke cleans the same path however few frames it spans. The time is that of the particle file's clock.
    void EraseAt(float x, float y, double time);
    /// The button came up: the next point begins a stroke of its own.
    void EndStroke() { m_strokeTexel.reset(); }
    void Update(double step);
    /// Draws under the layer's own transforms, whatever the current one is.
    void Draw(float alpha = 1);

    /// From the scene to the screen.
    void SetTransform(const Engine::CMatrix23& transform) { SetTransforms(transform, transform); }
    /// The second is for the object "door_border" alone.
    void SetTransforms(const Engine::CMatrix23& picture, const Engine::CMatrix23& border);
    /// Multiplies all alphas. It starts at 0, at which nothing is drawn; a door gives it how far it is open.
    void SetAlphaFactor(float factor) { m_alphaFactor = factor; }
    void SetShowPercentage(bool show) { m_showPercentage = show; }

    CPlaceLayerNode& GetLayer() const { return m_layer; }
    /// In the scene.
    const Engine::CRectF& GetFrameRect() const { return m_frameRect; }
    /// On the screen.
    Engine::CRectF GetScreenFrameRect() const;
    /// Whether a point of the screen lies in the frame, edges included.
    bool HitTest(Engine::CVector2 point) const { return GetScreenFrameRect().Contains(point); }

    /// From 0 to 1, which is reached on completion.
    float GetProgress() const { return m_progress; }
    bool IsComplete() const { return m_viewOnly || m_complete; }
    /// Complete, and the rest of the dirt has faded.
    bool IsFinished() const { return m_viewOnly || (m_complete && m_fade == 0); }
    void SetComplete();

    /// A moving brush then raises the file's effect "dust_brush". The file is not kept, and its owner updates it.
    void SetParticleFile(Particles::CGlimFile* file);
    void StopDust();
    /// The object whose alpha `FadeHighlight` drives, or null.
    void SetHighlightObject(CPlaceObjectNode* object) { m_highlightObject = object; }
    void FadeHighlight(bool on, double step);

    /// A number of the owner's own, such as a door's chapter position; -1 at first.
    int32_t GetOwnerTag() const { return m_ownerTag; }
    void SetOwnerTag(int32_t tag) { m_ownerTag = tag; }

private:
    using EmitterRef = Engine::CRefPointer<Particles::CGlimEmitterInstance>;

    void CheckMaskSize(Engine::CPoint size) const;
    bool Stamp(Engine::CPoint texel);
    void UpdateProgress();
    void UpdateDust(Engine::CVector2 point, bool touched, double time);
    void DrawObjects();
    void DrawDirt() const;
    void DrawDust() const;
    void DrawPercentage() const;

    IGameServices& m_app;
    const Engine::Graphics::CDrawParams& m_brush;
    CPlaceLayerNode& m_layer;
    CPlaceSpriteNode& m_background;
    CPlaceSpriteNode& m_dirt;
    std::vector<CPlaceObjectNode*> m_drawn;
    Engine::CRefPointer<Engine::Graphics::CFont> m_font;
    std::string m_percentageText;
    Engine::CRectF m_frameRect;
    Engine::CRectF m_backgroundRect;
    Engine::CMatrix23 m_transform;
    Engine::CMatrix23 m_borderTransform;

    Engine::Graphics::CTextureList m_textures;
    Engine::CRefPointer<Engine::Graphics::CTextureHandle> m_maskTexture;
    Engine::Graphics::CBitmapData m_brushImage;
    Engine::CPoint m_maskSize;
    int64_t m_initialAlphaSum = 0;
    int64_t m_alphaSum = 0;

    float m_threshold;
    float m_progress = 0;
    float m_fade = 1;
    float m_alphaFactor = 0;
    bool m_viewOnly;
    bool m_complete = false;
    bool m_showPercentage = false;

    Engine::CWeakPointer<Particles::CGlimFile> m_particleFile;
    Engine::CWeakPointer<Particles::CGlimEmitterInstance> m_dust;
    std::vector<EmitterRef> m_fadingDust;
    Engine::CVector2 m_lastPoint{0, 0};
    /// Where the current stroke last stamped, in texels of the mask.
    std::optional<Engine::CPoint> m_strokeTexel;

    CPlaceObjectNode* m_highlightObject = nullptr;
    float m_highlightAlpha = 0;
    int32_t m_ownerTag = -1;
};
