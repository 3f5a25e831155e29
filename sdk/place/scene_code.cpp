#include "sdk/place/scene_code.h"

#include "engine/scene/bezier_float_ctrl.h"
#include "engine/scene/noise_float_control.h"

using namespace Engine::Scene;

namespace
{
bool sceneCodeEnabled = false;

template <class Table>
float EvaluateTable(const CAnimatable* controller, double time)
{
    const auto* table = dynamic_cast<const Table*>(controller);
    return table ? table->GetOutOfRangeValue(time) : 0.0f;
}
} // namespace

SceneCodeRegistry& SceneCodeRegistry::Instance()
{
    static SceneCodeRegistry registry;
    return registry;
}

void SceneCodeRegistry::Add(std::unique_ptr<CSceneCode> code)
{
    m_classes.push_back(std::move(code));
}

CSceneCode* SceneCodeRegistry::Find(std::string_view path) const
{
    for (const std::unique_ptr<CSceneCode>& code : m_classes)
        if (Engine::EqualsNoCase(code->GetFileName(), path))
            return code.get();
    return nullptr;
}

bool SceneCodeEnabled()
{
    return sceneCodeEnabled;
}

void SetSceneCodeEnabled(bool enabled)
{
    sceneCodeEnabled = enabled;
}

namespace SceneCode
{
CAnimatable* GetChild(const CAnimatable* node, int index)
{
    return node ? node->GetSubAnim(index) : nullptr;
}

float EvalCurveOutOfRange(double time, const CAnimatable* controller)
{
    return EvaluateTable<CBezierFloatCtrl>(controller, time);
}

float EvalKeyCurve(const CAnimatable* controller, double time)
{
    return EvaluateTable<CLinearFloatCtrl>(controller, time);
}

float EvalNoise(double time, const CAnimatable* controller)
{
    const auto* noise = dynamic_cast<const CNoiseFloatControl*>(controller);
    return noise ? noise->Evaluate(time) : 0.0f;
}

bool EvalBool(const CAnimatable* controller, double time)
{
    return EvaluateTable<StepKeyTable>(controller, time) != 0.0f;
}
} // namespace SceneCode
