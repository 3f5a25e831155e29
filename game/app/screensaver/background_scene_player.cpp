#include "game/app/screensaver/background_scene_player.h"

#include "engine/app/standard_application.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/place_resource_holder.h"

using namespace Engine;

namespace
{
constexpr int kBottomBand = 140;
// The widest area, 5:3, in which the scene keeps its shape.
constexpr int64_t kUnstretchedWidth = 5;
constexpr int64_t kUnstretchedHeight = 3;
constexpr float kBlack = 0.001f;
} // namespace

CBackgroundScenePlayer::CBackgroundScenePlayer(CStandardApplication& application, int32_t background)
    : m_application(application), m_background(background)
{
}

CBackgroundScenePlayer::~CBackgroundScenePlayer() = default;

void CBackgroundScenePlayer::LoadScene()
{
    const ClockPause loading;
    m_placeHolder = m_application.CreatePlaceHolder();
    m_place = m_placeHolder->Load(FormatString("place/screensaver/background%i.place", int64_t{m_background} + 1),
                                  PlaceLoadMode::Deferred);
    m_place->GetDocument().FlagSpritesAndMeshes();
    m_application.LoadWithProgress(true, false, 0.0);

    // The workspace frames the scene at the size at which it is drawn: whole pixels.
    const CPlaceObjectNode& workspace = m_place->GetLayer("bg").GetObject("workspace");
    const CPoint size = workspace.GetObject().GetScreenSize();
    const CVector2 corner = workspace.GetBounds().TopLeft();
    m_workspace = CRectF::FromPoints(corner, corner + size.ToVector2());
    if (size.x == 0 || size.y == 0)
        throw CException("The workspace of place file '%s' has no size", m_place->GetName());
}

void CBackgroundScenePlayer::Update(double time, double dt)
{
    if (!m_place && !m_exitRequested)
        LoadScene();
    if (!m_place)
        return;

    if (!m_sceneClock)
        m_sceneClock = MakeRef<CTimeline>(nullptr, time);
    m_sceneClock->Update(time, dt);
    m_place->AnimateSubScene("main", m_sceneClock->GetElapsed());
    m_place->Update(m_sceneClock->GetElapsed(), dt);
}

void CBackgroundScenePlayer::Step(double dt)
{
    const CMouse& mouse = m_application.GetMouse();
    m_exitRequested |= mouse.WasButtonPressed(MouseButton::Left) || mouse.WasButtonPressed(MouseButton::Right);
    if (!m_exitRequested)
        return;

    m_brightness -= static_cast<float>(dt);
    if (m_brightness <= kBlack)
    {
        m_place.Reset();
        m_placeHolder.Reset();
    }
}

CMatrix23 CBackgroundScenePlayer::ComputeView(CPoint screen, const CRectF& workspace)
{
    const CPoint area{screen.x, screen.y - kBottomBand};
    const float width = workspace.right - workspace.left;
    const float height = workspace.bottom - workspace.top;
    // Only an empty side divides by zero; a flipped workspace is scaled by its negative side.
    if (width == 0 || height == 0)
        throw CException("The workspace has no size");
    const float scaleY = static_cast<float>(area.y) / height;
    // Only a wider area stretches the scene.
    const float scaleX =
        kUnstretchedWidth * area.y >= kUnstretchedHeight * area.x ? scaleY : static_cast<float>(area.x) / width;
    const float left = -workspace.left * scaleX - 0.5f * (width * scaleX - static_cast<float>(area.x));
    return CMatrix23{scaleX, 0, left, 0, scaleY, -workspace.top * scaleY};
}

void CBackgroundScenePlayer::Draw() const
{
    if (!m_place)
        return;
    Graphics::CGraphics& graphics = m_application.GetGraphics();
    {
        const CMatrix23 view = ComputeView(graphics.GetSize(), m_workspace);
        const ScopedTransform scene(graphics, view);
        SetParticleTransform(graphics, view);
        m_place->DrawAllLayers();
        SetParticleTransform(graphics, {});
    }
    if (m_exitRequested)
        Graphics::CDrawParams(graphics).DrawNowAtXYColored(graphics.GetWidth(), graphics.GetHeight(),
                                                           WithAlpha(kPackedBlack, ChannelToByte(1.0f - m_brightness)));
}
