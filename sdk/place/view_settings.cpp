#include "sdk/place/view_settings.h"

#include "sdk/place/object_iterator.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_layer.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kViewChunk = 0xAAAA;
constexpr uint32_t kVersionWithCamera = 0x102;
constexpr uint32_t kViewVersion = 0x103;

using CameraList = std::vector<CPlaceCameraObject*>;

void SerializeSwitches(CArchive& archive, CPlaceViewSettings& view)
{
    const auto number = [&](size_t n) -> bool& { return view.switches[n - 1]; };
    SerializeFlagWord(archive, {{number(3), 4},
                                {number(7), 5, kInverted},
                                {number(6), 6, kInverted},
                                {number(8), 7},
                                {number(5), 8},
                                {number(13), 9, kInverted},
                                {number(14), 10, kInverted},
                                {number(9), 11, kInverted},
                                {number(11), 12, kInverted},
                                {number(10), 13, kInverted},
                                {number(12), 14},
                                {number(4), 15, kInverted}});
}

void SerializeCamera(CArchive& archive, CPlaceViewSettings& view)
{
    archive.Serialize(view.cameraPosition, view.fieldOfView, view.cameraDistance);
    // The scalar comes last here, unlike in an object's transform.
    CQuaternion& orientation = view.cameraOrientation;
    archive.Serialize(orientation.x, orientation.y, orientation.z, orientation.w);
    if (archive.IsWriting())
        archive.Write<uint32_t>(view.camera ? view.camera->GetWriteID() : 0);
    else
        archive.Serialize(view.storedCameraID);
}

CPlaceCameraObject* AsCamera(CPlaceObject& object)
{
    return object.GetKind() == ObjectKind::Camera ? static_cast<CPlaceCameraObject*>(&object) : nullptr;
}

void AddVisibleCameras(const CPlaceLayer& layer, CameraList& cameras)
{
    for (CPlaceObjectIterator it(layer); it.Next();)
    {
        CPlaceCameraObject* camera = AsCamera(it.GetCurrent());
        if (camera && !camera->GetInheritedFlag() && std::ranges::find(cameras, camera) == cameras.end())
            cameras.push_back(camera);
    }
}

void SortInDocumentOrder(CameraList& cameras)
{
    auto unsorted = cameras.begin();
    for (CPlaceObjectIterator it(cameras.front()->GetDocument()); cameras.end() - unsorted > 1 && it.Next();)
    {
        const auto found = std::find(unsorted, cameras.end(), &it.GetCurrent());
        if (found != cameras.end())
            std::iter_swap(unsorted++, found);
    }
}

} // namespace

CVector2 CPlaceViewSettings::GetViewExtent(CVector2 viewSize) const
{
    if (camera)
        return camera->GetViewExtent(viewSize);
    return CameraSettings{.distance = cameraDistance, .fieldOfView = fieldOfView}.GetViewExtent(viewSize, viewSize);
}

void CPlaceViewSettings::Serialize(CArchive& archive)
{
    const RequiredChunk chunk(archive, kViewChunk, kViewVersion);
    const bool hasCamera = chunk.Version() >= kVersionWithCamera;
    if (!hasCamera)
        SerializeReserved(archive);
    archive.Serialize(value1, value2, value3);
    SerializeSwitches(archive, *this);
    SerializeReserved(archive);
    archive.Serialize(width, height, value6, value7);
    if (hasCamera)
        SerializeCamera(archive, *this);
    else
        SerializeReserved(archive, 2);
}

void CPlaceViewSettings::CollectCameras(CPlaceCameraObject& camera, CameraList& cameras)
{
    cameras.assign(1, &camera);
    // The list grows while it is walked.
    for (size_t index = 0; index < cameras.size(); ++index)
    {
        for (const CPlaceLayer* layer : cameras[index]->GetLayers())
        {
            if (!layer->GetFlags().skipNestedCameras)
                AddVisibleCameras(*layer, cameras);
        }
    }
    SortInDocumentOrder(cameras);
}

} // namespace PlaceSDK
