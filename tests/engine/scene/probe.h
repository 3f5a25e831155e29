#pragma once

#include "engine/reflection/registration.h"
#include "engine/scene/bezier_float_ctrl.h"
#include "engine/scene/compound_controllers.h"
#include "engine/scene/point_list_ctrl.h"
#include "engine/scene/scene.h"
#include "tests/support/matchers.h"

namespace Engine::Scene
{
/// An animated object with one property of each common type and no target.
class CProbe final : public CAnimatable
{
public:
    CProbe() { SetReflectionInstance(Reflection::CValue(this)); }

    /// Like the animated place objects, it has no controller chunk in old scenes.
    bool Serialize(CArchive& archive, int version) override
    {
        return version < SceneVersion::WithObjectRecords || CAnimatable::Serialize(archive, version);
    }

    void Control(std::string_view name, const CRefPointer<CController>& controller)
    {
        ASSERT_TRUE(SetController(FindSubAnimIndex(name), controller));
    }

    float level = 0;
    bool on = false;
    CVector2 position;
    CVector4 color;
    PointList points;
};

class SceneFixture : public testing::Test
{
protected:
    SceneFixture()
    {
        Reflection::RegisterOnce([] {
            RegisterSceneClasses();
            Reflection::Class<CProbe> probe("CProbe");
            probe.Base<CAnimatable>().ConstructorIgnoring<PlaceSDK::CPlaceAnimLink*>("pTarget");
            const auto addField = [&]<class T>(const char* name, T CProbe::*field) {
                probe.Property(
                    name, [=](CProbe& object) { return object.*field; },
                    [=](CProbe& object, const T& value) { object.*field = value; });
            };
            addField("Level", &CProbe::level);
            addField("On", &CProbe::on);
            addField("Position", &CProbe::position);
            addField("Color", &CProbe::color);
            addField("Points", &CProbe::points);
        });
    }
};

template <class Table = CLinearFloatCtrl>
CRefPointer<Table> MakeTable(std::initializer_list<std::pair<double, float>> keys)
{
    CRefPointer<Table> table = MakeRef<Table>();
    table->DeleteKeys(DeleteMode::All);
    for (const auto& [time, value] : keys)
    {
        table->AddKeyAt(time, 0);
        table->SetKeyValue(table->FindKeyIndex(time), value);
    }
    return table;
}

template <class T = float>
T ValueAt(CController& controller, double time)
{
    Reflection::CValue value;
    controller.GetValueAt(time, value);
    return Reflection::GetValue<T>(value);
}

/// One point for each number, with all of its ten floats set to it.
inline PointList MakePoints(std::initializer_list<float> numbers)
{
    PointList points;
    for (const float number : numbers)
    {
        const CVector2 both(number, number);
        points.push_back({both, {both, both, both, both}});
    }
    return points;
}
} // namespace Engine::Scene
