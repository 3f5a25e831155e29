#pragma once

namespace Engine
{
class CArchive;
}

namespace Engine::Scene
{
class CScene;
}

class CSceneCode;

namespace PlaceSDK
{

class CPlaceDocument;

/// A whole ".place" file: the document, then its scene. Reading clears the document first and leaves its `PostLoad`
/// to the caller. A scene class that builds its own scene is asked to, and the stored scene is passed over.
void SerializePlace(Engine::CArchive& archive, CPlaceDocument& document, Engine::Scene::CScene& scene,
                    const CSceneCode* sceneClass = nullptr);

} // namespace PlaceSDK
