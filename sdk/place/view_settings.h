#pragma once

#include "sdk/place/place_camera_object.h"

#include <array>

namespace PlaceSDK
{

/// The design size of a place and the way the editor looked at it. The engine uses the size and keeps the rest.
struct CPlaceViewSettings
{
    /// Pixels.
    std::int32_t width = 0;
    std::int32_t height = 0;

    /// Editor state. Switch n has index n - 1.
    std::array<bool, 14> switches{true,  true, true, true, false, true, true,
                                  false, true, true, true, false, true, true};
    std::uint32_t value1 = 0xFFFFFFFF;
    std::uint32_t value2 = 2;
    std::uint32_t value3 = 0;
    std::int32_t value6 = 0;
    std::int32_t value7 = 0;

    Engine::CVector3 cameraPosition{0, 0, -kDefaultCameraDistance};
    float fieldOfView = kDefaultFieldOfView;
    float cameraDistance = kDefaultCameraDistance;
    Engine::CQuaternion cameraOrientation;
    CPlaceCameraObject* camera = nullptr;
    /// Set only while a document is read: the camera itself comes later in the file.
    std::uint32_t storedCameraID = 0;

    /// What the camera object shows in a view of that size; without one, what the view's own lens shows.
    Engine::CVector2 GetViewExtent(Engine::CVector2 viewSize) const;

    void Serialize(Engine::CArchive& archive);

    /// Fills `cameras` with the given one and every visible camera in the layers that these show, in document order.
    static void CollectCameras(CPlaceCameraObject& camera, std::vector<CPlaceCameraObject*>& cameras);
};

} // namespace PlaceSDK
