#include "engine/graphics/draw_list.h"
#include "sdk/place/camera_view.h"
#include "sdk/place/place_file.h"

using Engine::Graphics::CDrawList;
using PlaceSDK::ObjectKind;

void CPlaceFile::DrawAllLayers(float x, float y, float alpha)
{
    for (const auto& layer : m_document->GetLayers())
        DrawLayer(*layer->GetNode(), x, y, alpha);
}

void CPlaceFile::DrawLayer(const CPlaceLayerNode& layer, float x, float y, float alpha)
{
    CDrawList list(m_graphics);
    DrawLayerObjects(list, layer, x, y, alpha);
}

void CPlaceFile::DrawLayerObjects(CDrawList& list, const CPlaceLayerNode& layer, float x, float y, float alpha)
{
    const bool callerSorts = list.sortByTexture;
    const bool layerSorts = layer.GetLayer().GetFlags().sortByTexture;
    if (layerSorts != callerSorts)
        list.FlushIfAny();

    list.sortByTexture = layerSorts;
    for (CPlaceObjectNode& node : layer.GetObjects())
        DrawObjectTree(node, list, x, y, alpha);
    list.FlushIfAny();
    list.sortByTexture = callerSorts;
}

void CPlaceFile::DrawObjectTree(CPlaceObjectNode& node, CDrawList& list, float x, float y, float alpha)
{
    if (node.GetObject().GetInheritedFlag())
        return;
    switch (node.GetKind())
    {
    case ObjectKind::Sprite:
        node.Draw(list, x, y, false, alpha);
        break;
    case ObjectKind::Group:
        for (CPlaceObjectNode& child : node.GetChildren())
            DrawObjectTree(child, list, x, y, alpha);
        break;
    case ObjectKind::Emitter:
    case ObjectKind::Mesh:
        // These bypass the queue, so whatever lies beneath them has to be out of it first.
        list.FlushIfAny();
        node.DrawDirect(x, y, false, alpha);
        break;
    default:
        break;
    }
}

void CPlaceFile::DrawCamera(CPlaceObjectNode& camera, Engine::CVector2 viewSize, Engine::CVector2 viewOffset,
                            float alpha)
{
    auto& first = static_cast<PlaceSDK::CPlaceCameraObject&>(camera.AsCameraObject().GetObject());
    PlaceSDK::CPlaceViewSettings::CollectCameras(first, m_shownCameras);
    for (const PlaceSDK::CPlaceCameraObject* shown : m_shownCameras)
    {
        const ScopedCameraView view(m_graphics, GetParticleSet(), *shown, viewSize, viewOffset);
        for (const auto& layer : m_document->GetLayers())
        {
            if (view.ShowsAnything() && shown->ShowsLayer(*layer))
                DrawLayer(*layer->GetNode(), 0, 0, alpha);
        }
    }
}
