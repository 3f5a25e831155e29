#pragma once

#include "engine/core/referenced.h"
#include "sdk/place/message_reporter.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_layer_node.h"

namespace Engine::Graphics
{
class CGraphics;
class CSprFile;
} // namespace Engine::Graphics

namespace Engine::Scene
{
class CScene;
}

namespace Particles
{
class CGlimFileLocalManager;
}

class CEngineSpriteLib;
class CPlaceMeshNode;
class CSceneCode;

/// Whether a load makes its textures and meshes at once or leaves them to the tasks of a loading screen.
enum class PlaceLoadMode
{
    Immediate,
    Deferred,
};

/// A loaded ".place" file: a document, the scene that animates it, and the sprites and particles that it shows.
/// Get one from a PlaceResourceHolder. Names of layers and objects ignore case, and the first match counts.
class CPlaceFile final : public Engine::CReferenced, public IPlaceNode, private PlaceSDK::IPlaceObjectFactory
{
public:
    /// As the sub-scene index of `AnimateScene`.
    static constexpr int kAllSubScenes = -1;

    CPlaceFile(Engine::Graphics::CGraphics& graphics, std::string_view path);
    ~CPlaceFile() override;

    /// The path in lower case with forward slashes.
    const Engine::CString& GetName() const { return m_path; }
    /// The path as the first load spelt it.
    const Engine::CString& GetGivenPath() const { return m_givenPath; }
    Engine::Graphics::CGraphics& GetGraphics() const { return m_graphics; }
    PlaceSDK::CPlaceDocument& GetDocument() const { return *m_document; }
    Engine::Scene::CScene& GetScene() const { return *m_scene; }
    /// Null when the application runs without particles.
    Particles::CGlimFileLocalManager* GetParticleSet() const { return m_particles.Get(); }
    Engine::CCustomPropertyList& GetProperties() const override { return m_document->GetProperties(); }
    /// The design size in pixels.
    int GetWidth() const { return m_document->GetWidth(); }
    int GetHeight() const { return m_document->GetHeight(); }

    int GetLayerCount() const { return static_cast<int>(m_document->GetLayers().size()); }
    CPlaceLayerNode& GetLayerAt(int index) const;
    /// The Find operations give null or -1; the Get operations log and throw Engine::CException.
    CPlaceLayerNode* FindLayer(std::string_view name) const;
    CPlaceLayerNode& GetLayer(std::string_view name) const;
    int FindLayerIndex(std::string_view name) const;
    /// These do not look into groups.
    CPlaceObjectNode* FindObject(std::string_view name) const;
    CPlaceObjectNode& GetObject(std::string_view name) const;

    /// Poses the objects of one sub-scene, or of all, at a time in seconds.
    void AnimateScene(int subScene, double time);
    /// Every sub-scene of exactly that name; all of them for an empty name.
    void AnimateSubScene(std::string_view name, double time);
    /// Picks the frames of the animated sprites.
    void UpdateSpriteAnimations(double time);
    /// Advances the emitter objects. (x, y) is where the file will be drawn, for the off-screen test.
    void UpdateObjects(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step);
    /// Advances the meshes.
    void UpdateMeshObjects(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step);
    /// The usual frame of a place at the origin: sprites, then visible meshes, then visible emitters.
    void Update(double time, double step);

    void DrawAllLayers(float x = 0, float y = 0, float alpha = 1);
    void DrawLayer(const CPlaceLayerNode& layer, float x = 0, float y = 0, float alpha = 1);
    /// Draws through the caller's list and flushes it.
    void DrawLayerObjects(Engine::Graphics::CDrawList& list, const CPlaceLayerNode& layer, float x = 0, float y = 0,
                          float alpha = 1);
    /// One object and, for a group, its children. Sprites stay queued in the list.
    void DrawObjectTree(CPlaceObjectNode& node, Engine::Graphics::CDrawList& list, float x = 0, float y = 0,
                        float alpha = 1);
    /// Draws what the camera shows, its box fitted to the view rectangle of that size and corner.
    void DrawCamera(CPlaceObjectNode& camera, Engine::CVector2 viewSize, Engine::CVector2 viewOffset = {},
                    float alpha = 1);

    /// The loaded files of the sprite list.
    std::vector<Engine::Graphics::CSprFile*> GetSpriteFiles() const;
    /// Resident files are prepared by the first pass of a loading screen, which may then show them.
    bool IsResident() const { return m_resident; }
    void SetResident(bool resident) { m_resident = resident; }
    /// Makes the files of the sprite list resident.
    void SetSpriteFilesResident();
    /// Makes the sprite files of the place's particle files resident.
    void SetFlagOnSpriteLists();

    // The steps of a load, for the manager.

    /// The registered scene class of a path, ignoring case, or null.
    static const CSceneCode* FindGeneratedClass(std::string_view path);
    /// While scene classes are switched on, lets the path's class animate the file; true when there is one.
    bool AssignGeneratedClass(std::string_view path);
    /// Does nothing with a writing archive.
    void Read(Engine::CArchive& archive, PlaceLoadMode mode, bool dropObjectIDs);
    /// Loads the sprites, throws what was found wrong with the file, and gives the objects their first pose.
    void FinishLoading(PlaceLoadMode mode);
    bool AreMeshesPrepared() const { return m_meshesPrepared; }
    void PrepareMeshes();

private:
    void AttachNode(PlaceSDK::CPlaceLayer& layer) override;
    void AttachNode(PlaceSDK::CPlaceObject& object) override;
    void ForgetObject(PlaceSDK::CPlaceObject& object) override;
    std::unique_ptr<PlaceSDK::CPlaceEmitterFile> CreateEmitterFile(std::string_view name) override;
    std::unique_ptr<PlaceSDK::CPlaceGlimEmitter> CreateGlimEmitter(PlaceSDK::CPlaceGlimObject& object,
                                                                   PlaceSDK::CPlaceEmitterFile& file,
                                                                   std::string_view emitterName) override;

    void CreateSpriteInstances(PlaceLoadMode mode);
    void BuildObjectLists();
    void ResynchroniseParticles(double time);

    Engine::Graphics::CGraphics& m_graphics;
    Engine::CString m_path;
    Engine::CString m_givenPath;
    PlaceSDK::CErrorCollector m_errors;
    // The document points into the two members before it, and the scene into the document.
    Engine::CRefPointer<Particles::CGlimFileLocalManager> m_particles;
    std::unique_ptr<CEngineSpriteLib> m_sprites;
    std::unique_ptr<PlaceSDK::CPlaceDocument> m_document;
    Engine::CRefPointer<Engine::Scene::CScene> m_scene;
    const CSceneCode* m_generatedClass = nullptr;

    std::vector<CPlaceGlimNode*> m_emitterNodes;
    std::vector<CPlaceMeshNode*> m_meshNodes;
    std::vector<CPlaceSpriteNode*> m_animatedSpriteNodes;
    /// Kept between frames so that drawing through a camera allocates nothing.
    std::vector<PlaceSDK::CPlaceCameraObject*> m_shownCameras;

    PlaceLoadMode m_loadMode = PlaceLoadMode::Immediate;
    bool m_spritesPrepared = false;
    bool m_meshesPrepared = false;
    bool m_resident = false;
    bool m_resynchronise = true;
};
