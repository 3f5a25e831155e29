#include "engine/reflection/registration.h"
#include "engine/reflection/value_type.h"
#include "engine/scene/bezier_float_ctrl.h"
#include "engine/scene/compound_controllers.h"
#include "engine/scene/noise_float_control.h"
#include "engine/scene/point_list_ctrl.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object_registry.h"

namespace Engine::Scene
{
using Reflection::Class;

namespace
{
/// Marks the controllers whose keys have handles.
struct BezierControllerAttribute : Reflection::CAttribute
{
};

/// A class that files create by name. All creators take a target so that one reader serves; these have no use for it.
template <class T>
Class<T> StoredClass(std::string_view name)
{
    Class<T> registration(name);
    registration.template ConstructorIgnoring<PlaceSDK::CPlaceAnimLink*>("pTarget");
    return registration;
}

template <class Interface, class Value>
void RegisterValueInterface(std::string_view name)
{
    Class<Interface>(name).template Attribute<ValueTypeAttribute>(Reflection::GetClass<Value>());
}

template <class T, class Interface>
Class<T> FloatKeyTableClass(std::string_view name)
{
    return StoredClass<T>(name)
        .template Base<CController>()
        .template Base<Interface>()
        .template Base<ISupportGetORTControllerValue>();
}

template <class T, class Interface>
Class<T> CompoundClass(std::string_view name)
{
    return StoredClass<T>(name)
        .template Base<CController>()
        .template Base<Interface>()
        .Property("X", &T::GetX, &T::SetX)
        .Property("Y", &T::GetY, &T::SetY);
}

void RegisterSceneCore()
{
    Class<IReflectionAnimObject>("Engine::Scene::IReflectionAnimObject").Base<CReferenceTarget>();
    Class<CStdController>("Engine::Scene::CStdController").Base<CController>().Abstract();
    StoredClass<CEaseCurveList>("Engine::Scene::CEaseCurveList").Base<CAnimatable>();
    Class<CTimeValue>("Engine::Scene::CTimeValue");
    StoredClass<CMultCurveList>("Engine::Scene::CMultCurveList").Base<CAnimatable>();
    RegisterValueInterface<IFloatController, float>("Engine::Scene::IFloatController");
    RegisterValueInterface<IBoolController, bool>("Engine::Scene::IBoolController");
    RegisterValueInterface<IVector2Controller, CVector2>("Engine::Scene::IVector2Controller");
    RegisterValueInterface<IVector3Controller, CVector3>("Engine::Scene::IVector3Controller");
    RegisterValueInterface<IVector4Controller, CVector4>("Engine::Scene::IVector4Controller");
    RegisterValueInterface<IAXYZController, CAXYZ>("Engine::Scene::IAXYZController");
    Class<ISupportGetORTControllerValue>("Engine::Scene::ISupportGetORTControllerValue");
    Class<CReferenceTarget>("Engine::Scene::CReferenceTarget").UnlistedBase<CReferenced>();
    Class<CAnimatable>("Engine::Scene::CAnimatable").Base<IReflectionAnimObject>();
    Class<CController>("Engine::Scene::CController").Base<CAnimatable>();
    StoredClass<CSubScene>("Engine::Scene::CSubScene").Base<CAnimatable>();
    Class<CScene>("Engine::Scene::CScene").Base<CAnimatable>().Constructor<>();
}

void RegisterCompoundControllers()
{
    CompoundClass<CVector2Controller, IVector2Controller>("Engine::Scene::CVector2Controller")
        .Attribute<DefaultControllerAttribute>();
    CompoundClass<CVector3Controller, IVector3Controller>("Engine::Scene::CVector3Controller")
        .Property("Z", &CVector3Controller::GetZ, &CVector3Controller::SetZ)
        .Attribute<DefaultControllerAttribute>();
    CompoundClass<CEuler3Controller, IAXYZController>("Engine::Scene::CEuler3Controller")
        .Property("Z", &CEuler3Controller::GetZ, &CEuler3Controller::SetZ)
        .Attribute<DefaultControllerAttribute>();
    CompoundClass<CVector4Controller, IVector4Controller>("Engine::Scene::CVector4Controller")
        .Property("Z", &CVector4Controller::GetZ, &CVector4Controller::SetZ)
        .Property("W", &CVector4Controller::GetW, &CVector4Controller::SetW);
    StoredClass<CRGBAController>("Engine::Scene::CRGBAController")
        .Base<CVector4Controller>()
        .Attribute<DefaultControllerAttribute>();
}

void RegisterPointListController()
{
    Reflection::ValueType<PointList>("Engine::Scene::CVector2PointWithControlsKey::CVector2PointWithControlsValue")
        .Equality()
        .Sums(&AddPoints, &SubtractPoints);
    Class<CVector2PointWithControlsKey>("Engine::Scene::CVector2PointWithControlsKey");
    StoredClass<CVector2PointWithControlsListCtrl>("Engine::Scene::CVector2PointWithControlsListCtrl")
        .Base<CController>()
        .Attribute<ValueTypeAttribute>(Reflection::GetClass<PointList>());
}

void RegisterScalarControllers()
{
    FloatKeyTableClass<CStepFloatCtrl, IFloatController>("Engine::Scene::CStepFloatCtrl");
    FloatKeyTableClass<CStepBoolCtrl, IBoolController>("Engine::Scene::CStepBoolCtrl")
        .Attribute<DefaultControllerAttribute>();
    // Listing the linear table as its base would make this a second default for float.
    StoredClass<CConstFloatController>("Engine::Scene::CConstFloatController")
        .Base<CController>()
        .Base<IFloatController>()
        .UnlistedBase<CLinearFloatCtrl>();
    FloatKeyTableClass<CLinearFloatCtrl, IFloatController>("Engine::Scene::CLinearFloatCtrl")
        .Attribute<DefaultControllerAttribute>();
    FloatKeyTableClass<CBezierFloatCtrl, IFloatController>("Engine::Scene::CBezierFloatCtrl")
        .Attribute<BezierControllerAttribute>();
    StoredClass<CNoiseFloatControl>("Engine::Scene::CNoiseFloatControl")
        .Base<CController>()
        .Base<IFloatController>()
        .Property("Strenght", &CNoiseFloatControl::GetStrenght, &CNoiseFloatControl::SetStrenght);
}
} // namespace

void RegisterSceneClasses()
{
    Reflection::RegisterOnce([] {
        Reflection::RegisterReflection();
        RegisterSceneCore();
        RegisterCompoundControllers();
        RegisterPointListController();
        RegisterScalarControllers();
    });
}
} // namespace Engine::Scene
