#include "game/scenes/scene_program.h"

#include "engine/scene/bezier_float_ctrl.h"
#include "engine/scene/compound_controllers.h"
#include "engine/scene/noise_float_control.h"
#include "engine/scene/objects/ani_glim_object.h"
#include "engine/scene/objects/ani_mesh_modifiers.h"
#include "engine/scene/objects/ani_mesh_object.h"
#include "engine/scene/objects/ani_sprite_object.h"
#include "engine/scene/point_list_ctrl.h"
#include "engine/scene/scene.h"

using namespace Engine;
using namespace Engine::Scene;
using SceneCode::GetChild;

namespace Scenes
{
namespace
{

/// The numbers of the animated objects' properties. Those from 9 on depend on the class.
enum Child
{
    kAngle = 0,
    kPosition = 1,
    kZoom = 4,
    kSize = 6,
    kColor = 7,
    kHide = 8,
    kSpriteFrame = 9,
    kSpriteOffset = 10,
    kSpriteOpacity = 12,
    kEmitterTime = 9,
    kEmitterOpacity = 12,
    kEmitterShapeOffset = 13,
    kMeshOpacity = 9,
    kMeshModifiers = 10,
    kWrapPoints = 0,
    kHighlightOffset = 1,
    kRippleWaveAmp = 0,
    kRipplePhase = 2,
};

template <class T>
bool Is(const CAnimatable* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

/// One statement on one node.
class Execution
{
public:
    Execution(const Statement& statement, CAnimatable* node, double time)
        : m_statement(statement), m_node(node), m_time(time)
    {
    }

    void Run() const
    {
        using Base = CAniPlaceBaseObject;
        switch (m_statement.property)
        {
        case Property::None:
            return;
        case Property::Angle:
            return SetNumber<Base>(kAngle, &Base::SetAngle);
        case Property::Position:
            return SetVector(kPosition, &Base::SetPosition);
        case Property::Zoom:
            return SetVector(kZoom, &Base::SetZoom);
        case Property::Size:
            return SetVector(kSize, &Base::SetSize);
        case Property::Color:
            return SetVector(kColor, &Base::SetColor);
        case Property::Hide:
            return SetHide();
        case Property::Frame:
            return SetNumber<CAniSpriteObject>(kSpriteFrame, &CAniSpriteObject::SetFrame);
        case Property::SpriteOffset:
            return SetVector(kSpriteOffset, &CAniSpriteObject::SetSpriteOffset);
        case Property::Opacity:
            SetNumber<CAniSpriteObject>(kSpriteOpacity, &Base::SetOpacity);
            SetNumber<CAniGlimObject>(kEmitterOpacity, &Base::SetOpacity);
            return SetNumber<CAniMeshObject>(kMeshOpacity, &Base::SetOpacity);
        case Property::Time:
            return SetNumber<CAniGlimObject>(kEmitterTime, &CAniGlimObject::SetTime);
        case Property::EmitterShapeOffset:
            return SetNumber<CAniGlimObject>(kEmitterShapeOffset, &CAniGlimObject::SetEmitterShapeOffset);
        case Property::WrapPoints:
            return OnModifier().SetPoints();
        case Property::HighlightOffset:
            return OnModifier().SetNumber<CAniMeshSplineHighlightModifier>(kHighlightOffset,
                                                                           &CAniMeshSplineHighlightModifier::SetOffset);
        case Property::RippleWaveAmp:
            return OnModifier().SetNumber<CAniMeshRippleModifier>(kRippleWaveAmp, &CAniMeshRippleModifier::SetWaveAmp);
        case Property::RipplePhase:
            return OnModifier().SetNumber<CAniMeshRippleModifier>(kRipplePhase, &CAniMeshRippleModifier::SetPhase);
        }
    }

private:
    /// Null unless the node is of that class and has a target.
    template <class Face>
    Face* NodeAs() const
    {
        auto* face = dynamic_cast<Face*>(m_node);
        return face && face->GetTarget() ? face : nullptr;
    }

    Execution OnModifier() const
    {
        return {m_statement, GetChild(GetChild(NodeAs<CAniMeshObject>(), kMeshModifiers), 0), m_time};
    }

    std::optional<float> Evaluate(size_t component, const CAnimatable* controller) const
    {
        const Source& source = m_statement.components[component];
        if (source.kind == Source::Kind::Constant)
            return source.constant;
        if (source.kind == Source::Kind::Curve && Is<CBezierFloatCtrl>(controller))
            return SceneCode::EvalCurveOutOfRange(m_time, controller);
        if (source.kind == Source::Kind::Key && Is<CLinearFloatCtrl>(controller))
            return SceneCode::EvalKeyCurve(controller, m_time);
        if (source.kind == Source::Kind::Noise && Is<CNoiseFloatControl>(controller))
            return SceneCode::EvalNoise(m_time, controller);
        return std::nullopt;
    }

    template <class Face>
    void SetNumber(Child property, void (Face::*set)(float)) const
    {
        if (Face* face = NodeAs<Face>())
            if (const std::optional<float> value = Evaluate(0, GetChild(face, property)))
                (face->*set)(*value);
    }

    template <class Face, class Vector>
    void SetVector(Child property, void (Face::*set)(Vector)) const
    {
        Face* face = NodeAs<Face>();
        auto* controller = dynamic_cast<CVectorController<Vector>*>(GetChild(face, property));
        if (!controller)
            return;

        std::array<float, sizeof(Vector) / sizeof(float)> components{};
        for (size_t index = 0; index < components.size(); ++index)
        {
            const std::optional<float> value = Evaluate(index, GetChild(controller, static_cast<int>(index)));
            if (!value)
                return;
            components[index] = *value;
        }
        const auto vector = std::make_from_tuple<Vector>(components);
        controller->SetCurrentValue(vector);
        (face->*set)(vector);
    }

    void SetHide() const
    {
        auto* face = NodeAs<CAniPlaceBaseObject>();
        if (const CAnimatable* controller = GetChild(face, kHide); Is<StepKeyTable>(controller))
            face->SetHide(SceneCode::EvalBool(controller, m_time));
    }

    void SetPoints() const
    {
        auto* face = NodeAs<CAniMeshWrapModifier>();
        if (const auto* controller = dynamic_cast<CVector2PointWithControlsListCtrl*>(GetChild(face, kWrapPoints)))
            face->SetPoints(controller->GetValue(m_time));
    }

    const Statement& m_statement;
    CAnimatable* m_node;
    double m_time;
};

} // namespace

void CProgramSceneCode::Update(CScene& scene, double time, int subScene) const
{
    for (const Row& row : m_program.rows)
    {
        if (subScene >= 0 && subScene != row.subScene)
            continue;
        const CAnimatable* objects = GetChild(&scene, row.subScene);
        for (int index = row.firstObject; index <= row.lastObject; ++index)
            for (const Statement& statement : row.statements)
                Execution(statement, GetChild(objects, index), time).Run();
    }
}

} // namespace Scenes
