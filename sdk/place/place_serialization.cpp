#include "sdk/place/place_serialization.h"

#include "engine/scene/scene.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/scene_code.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

/// Readers compare neither.
constexpr uint32_t kSceneContainerChunk = FourCC("ANIM");
constexpr uint32_t kSceneContainerVersion = 1;

} // namespace

void SerializePlace(CArchive& archive, CPlaceDocument& document, Scene::CScene& scene, const CSceneCode* sceneClass)
{
    if (archive.IsReading())
        document.Clear();
    document.Serialize(archive);
    SerializeReserved(archive, 2);

    const ScopedChunk container(archive, kSceneContainerChunk, kSceneContainerVersion);
    if (archive.IsReading() && sceneClass && sceneClass->GetVersion() > 1)
    {
        SkipBody(archive, container);
        sceneClass->BuildScene(scene, document);
        return;
    }
    const CPlaceDocument::ScopedCurrent current(document);
    scene.Serialize(archive);
}

} // namespace PlaceSDK
