#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Scene
{
class CAnimatable;
class CScene;
} // namespace Engine::Scene

namespace PlaceSDK
{
class CPlaceDocument;
}

/// A scene class: code that animates the objects of one place file in place of the scene's own evaluation.
class CSceneCode
{
public:
    virtual ~CSceneCode() = default;

    /// The place file that this class belongs to, such as "place/chapter1/ho2.place".
    virtual std::string_view GetFileName() const = 0;
    /// Sets the animated values of one sub-scene, or of all when the index is negative, at a time in frames.
    virtual void Update(Engine::Scene::CScene& scene, double time, int subScene) const = 0;

    /// Above 1, the file's scene chunk is skipped and BuildScene makes the scene.
    virtual int GetVersion() const { return 1; }
    virtual void BuildScene(Engine::Scene::CScene& /*scene*/, PlaceSDK::CPlaceDocument& /*document*/) const {}
};

/// The process's scene classes, in the order in which the game added them. Main thread only.
class SceneCodeRegistry
{
public:
    static SceneCodeRegistry& Instance();

    void Add(std::unique_ptr<CSceneCode> code);
    /// The first class of that file name, ignoring case; null when there is none.
    CSceneCode* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<CSceneCode>>& GetClasses() const { return m_classes; }

private:
    std::vector<std::unique_ptr<CSceneCode>> m_classes;
};

/// Whether place files are bound to their scene classes as they load. Off until the application turns it on.
bool SceneCodeEnabled();
void SetSceneCodeEnabled(bool enabled);

/// What scene classes reach and evaluate controllers with. None of the evaluations applies ease curves. A controller
/// that is null or of another class than the one named gives 0 or false.
namespace SceneCode
{
/// Child `index` of a node, lent; null when there is no such node or child.
Engine::Scene::CAnimatable* GetChild(const Engine::Scene::CAnimatable* node, int index);

/// A CBezierFloatCtrl, with its out-of-range rules.
float EvalCurveOutOfRange(double time, const Engine::Scene::CAnimatable* controller);
/// A CLinearFloatCtrl, with its out-of-range rules.
float EvalKeyCurve(const Engine::Scene::CAnimatable* controller, double time);
/// A CNoiseFloatControl.
float EvalNoise(double time, const Engine::Scene::CAnimatable* controller);
/// A step key table, with its out-of-range rules; true for anything but 0.
bool EvalBool(const Engine::Scene::CAnimatable* controller, double time);
} // namespace SceneCode
