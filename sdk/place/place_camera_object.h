#pragma once

#include "sdk/place/place_object.h"

#include <vector>

namespace PlaceSDK
{

constexpr float kDefaultFieldOfView = 0.7853982f;
constexpr float kDefaultCameraDistance = 100;

/// 1 / (tan(field of view / 2) x distance) for the two defaults.
float GetDefaultProjectionFactor();

struct CameraSettings
{
    /// A reduced fraction.
    Engine::CPoint aspect{4, 3};
    float distance = kDefaultCameraDistance;
    float projectionFactor = GetDefaultProjectionFactor();
    /// Radians.
    float fieldOfView = kDefaultFieldOfView;
    /// Together these two choose the formula of the view extent.
    bool extentSwitchA = true;
    bool extentSwitchB = true;
    /// A 3D camera tests and writes depth.
    bool useDepth = false;
    bool clearDepth = true;
    /// A perspective projection instead of a flat fit of the camera's box.
    bool is3D = false;

    /// Width and height of the area shown when a box of the given size is fitted into the view.
    Engine::CVector2 GetViewExtent(Engine::CVector2 boxSize, Engine::CVector2 viewSize) const;
};

/// Shows a set of layers, its box fitted to the view.
class CPlaceCameraObject : public CPlaceObject
{
public:
    explicit CPlaceCameraObject(CPlaceDocument& document);

    CameraSettings& GetSettings() { return m_settings; }
    const CameraSettings& GetSettings() const { return m_settings; }

    /// Never holds null.
    const std::vector<CPlaceLayer*>& GetLayers() const { return m_layers; }
    bool ShowsLayer(const CPlaceLayer& layer) const;
    void AddLayer(CPlaceLayer& layer) { m_layers.push_back(&layer); }
    void RemoveLayer(const CPlaceLayer& layer);

    /// Width and height of the area that the camera shows in a view of the given size.
    Engine::CVector2 GetViewExtent(Engine::CVector2 viewSize) const;
    /// Takes world points into the camera's frame, the centre of its box at the origin.
    Engine::CMatrix34 GetCameraMatrix() const;

    void Serialize(Engine::CArchive& archive, int documentVersion) override;
    void PostLoad() override;

private:
    void SerializeAspect(Engine::CArchive& archive);
    void SerializeLayers(Engine::CArchive& archive);

    CameraSettings m_settings;
    std::vector<CPlaceLayer*> m_layers;
    std::vector<std::uint32_t> m_storedLayerIDs;
};

} // namespace PlaceSDK
