#include "sdk/place/camera_view.h"

#include "engine/graphics/graphics.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_camera_object.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kNearPlane = 1;
constexpr float kFarPlane = 10000;

} // namespace

ScopedCameraView::ScopedCameraView(CGraphics& graphics, Particles::CGlimFileLocalManager* particles,
                                   const PlaceSDK::CPlaceCameraObject& camera, CVector2 viewSize, CVector2 viewOffset)
    : m_graphics(graphics), m_particles(particles), m_camera(camera), m_viewSize(viewSize), m_viewOffset(viewOffset),
      m_extent(camera.GetViewExtent(viewSize)), m_savedTransform(graphics.GetTransform2D().matrix),
      m_savedView(graphics.GetViewMatrix())
{
    if (!ShowsAnything())
        return;
    if (camera.GetSettings().is3D)
        SetPerspectiveView();
    else
        SetFlatView();
}

ScopedCameraView::~ScopedCameraView()
{
    if (!ShowsAnything())
        return;
    if (m_camera.GetSettings().is3D)
    {
        m_graphics.gSetProjectionMatrix(m_savedProjection);
        m_graphics.gSetViewMatrix(m_savedView);
        m_graphics.SetCullingOffScreen(m_savedCulling);
        SwitchDepth(false);
    }
    SetTransform2D(m_savedTransform);
}

bool ScopedCameraView::ShowsAnything() const
{
    return std::isnormal(m_extent.x) && std::isnormal(m_extent.y);
}

void ScopedCameraView::SetFlatView()
{
    CMatrix23 fit = CMatrix23::FromMatrix34(m_camera.GetCameraMatrix());
    fit.Translate(m_extent / 2);
    fit.Scale(m_viewSize.x / m_extent.x, m_viewSize.y / m_extent.y);
    fit.Translate(m_viewOffset);
    SetTransform2D(m_savedTransform * fit);
}

void ScopedCameraView::SetPerspectiveView()
{
    SwitchDepth(true);
    if (m_camera.GetSettings().useDepth && m_camera.GetSettings().clearDepth)
    {
        // The device clears depth only while it may write it.
        m_graphics.ApplyRenderStates();
        m_graphics.gClear(ClearFlag::Depth);
    }

    const CVector2 screen = m_graphics.GetSize().ToVector2();
    m_savedProjection = m_graphics.gGetProjectionMatrix();
    m_graphics.gSetPerspective(m_extent.x * screen.x / m_viewSize.x, m_extent.y * screen.y / m_viewSize.y, kNearPlane,
                               kFarPlane);
    m_graphics.gSetViewMatrix(
        CMatrix34::Translation(CVector3(-screen / 2)) * CMatrix34::FromMatrix23(m_savedTransform) *
        CMatrix34::Translation(CVector3(m_viewOffset + m_viewSize / 2)) * m_camera.GetCameraMatrix());
    // The view matrix carries the 2D transform now, so the 2D transform no longer tells what is off screen.
    SetTransform2D({});
    m_savedCulling = m_graphics.IsCullingOffScreen();
    m_graphics.SetCullingOffScreen(false);
}

void ScopedCameraView::SetTransform2D(const CMatrix23& matrix)
{
    m_graphics.SetTransform2D(matrix);
    if (m_particles)
        m_particles->SetEmittersMatrix(CMatrix34::FromMatrix23(matrix));
}

void ScopedCameraView::SwitchDepth(bool on)
{
    if (!m_camera.GetSettings().useDepth)
        return;
    m_graphics.SetState(RenderSwitch::DepthTest, on);
    m_graphics.SetState(RenderSwitch::DepthWrite, on);
}
