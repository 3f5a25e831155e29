#include "engine/app/standard_application.h"
#include "engine/core/referenced.h"
#include "engine/reflection/registry.h"
#include "game/app/application_factory.h"
#include "game/app/game_application.h"
#include "game/common/part.h"
#include "tests/support/game/game_runner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Testing
{
namespace
{
using namespace Engine;
using Reflection::CReflectionRegistry;

/// Every class and value type that content, settings and saved games may name, as the game registers them.
const char* const kRegisteredNames[] = {
    "CPuzzleDlg",
    "CMiniGameMenuDlg",
    "CQuestMenuDlg",
    "CQuestGamePauseDlg",
    "CQuestExitConfirmDlg",
    "CQuestNothingToDoDlg",
    "CQuestLocationCompleteDlg",
    "CQuestMenuButtonDlg",
    "CQuestHiddenResultDlg",
    "CPuzzleStatic",
    "CPuzzleResizableStatic",
    "CPuzzleBaloonStatic",
    "CPuzzleResizableButton",
    "CPuzzleHOResultStatic",
    "CPuzzleButton",
    "CPuzzleHintButton",
    "CPuzzleAnimatedButton",
    "CQuestMsgBoxDlg",
    "CQuestNoteBookDlg",
    "CQuestGuideDlg",
    "CQuestGuidePictureDlg",
    "CQuestCrystalMenu",
    "CQuestHintDlg",
    "CIntroMenuDlg",
    "CPartVideoMenuDlg",
    "CQuestObject",
    "CQuestDrawingObject",
    "CQuestErasingObject",
    "CQuestCircleObject",
    "CQuestSliderObject",
    "CQuestLeverObject",
    "CQuestMirrorObject",
    "CQuestSkipButtonObject",
    "CQuestHelpButtonObject",
    "CQuestLogicObjectChapter4CircleLock",
    "CQuestLogicObjectChapter2SliderLock",
    "CQuestLogicObjectChapter5LeverLock",
    "CQuestLogicObjectChapter5MapLock",
    "CQuestLogicObjectChapter3Mirrors",
    "CQuestLogicObjectChapter3Painting",
    "CQuestLogicObjectChapter4DrawingLock",
    "CQuestLogicObjectErasingBoard",
    "CQuestLogicObjectChapter3Scales",
    "CQuestLogicObjectChapter3Vault",
    "CQuestLogicObjectChapter3CodeLock",
    "CQuestLogicObjectChapter6SkullLock",
    "CQuestLogicObjectChapter6Bookshelf",
    "CQuestLogicObjectChapter6SymbolLock",
    "CMiniGameDifferences",
    "CMiniGamePaper",
    "CMiniGameMirror",
    "CMiniGameClock",
    "CMiniGamePairs",
    "CMiniGameHole",
    "CMiniGameDice",
    "CMiniGameMemory",
    "CMiniGamePipes",
    "CMiniGamePicturePuzzle",
    "CMiniGameConstellation",
    "CMiniGameFifteen",
    "CMiniGameDoor",
    "CMiniGameGarden",
    "CMiniGameRad",
    "CMiniGameBooks",
    "CMiniGameSpiders",
    "CMiniGamePuzzle",
    "CPlayersList",
    "CMenuButton",
    "CMenuResizebleButton",
    "CMenuResizebleButton2",
    "CMenuHeightResizebleDialog",
    "CMenuIntroDialog",
    "CMenuHintReminderDialog",
    "CMenuTextButton",
    "CMenuCheckButton",
    "CMenuRadioButton",
    "CMenuExtrasButton",
    "CMenuSocialButton",
    "CMenuDialog",
    "CMainMenuDialog",
    "CBackButtonDialog",
    "CMenuResizebleDialog",
    "CMenuEdit",
    "CMenuStatic",
    "CMenuExtrasStatic",
    "CMenuStaticCompleteText",
    "CMenuStaticCompleteDescText",
    "CMenuStaticWithZoom",
    "CMenuStaticResizable",
    "CMenuSlider",
    "CMenuList",
    "CMenuImage",
    "CQuestExtrasDlg",
    "CQuestExtrasViewDlg",
    "CQuestGameModeDlg",
    "CQuestOptionsDlg",
    "CQuestTrophyRoomDlg",
    "char",
    "signed char",
    "unsigned char",
    "int",
    "unsigned int",
    "long int",
    "long long int",
    "unsigned long int",
    "unsigned long long int",
    "short int",
    "unsigned short int",
    "bool",
    "float",
    "double",
    "long double",
    "std::string",
    "Engine::CString",
    "Engine::Controls::CControlsDrawing::CFrameControlDrawingFlags",
    "Engine::Controls::CBaseControl",
    "Engine::Controls::CDialog",
    "Engine::Controls::CEditBase",
    "Engine::Controls::CEdit",
    "Engine::Controls::CList",
    "Engine::Controls::CComboBox",
    "Engine::Controls::CMenu",
    "Engine::Controls::CStatic",
    "Engine::Controls::CSlider",
    "Engine::Controls::CProgressBar",
    "Engine::Controls::CButton",
    "Engine::Controls::CScreenFadeControl",
    "Engine::Controls::CDesktop",
    "Engine::CReferenced",
    "Engine::CColor",
    "Engine::Geometry::CAXYZ",
    "Engine::Geometry::CVector2",
    "Engine::Geometry::CVector3",
    "Engine::Geometry::CVector4",
    "Engine::Geometry::CPoint",
    "Engine::Scene::IReflectionAnimObject",
    "Engine::Scene::CStdController",
    "Engine::Scene::CEaseCurveList",
    "Engine::Scene::CTimeValue",
    "Engine::Scene::CMultCurveList",
    "Engine::Scene::IFloatController",
    "Engine::Scene::IBoolController",
    "Engine::Scene::IVector2Controller",
    "Engine::Scene::IVector3Controller",
    "Engine::Scene::IVector4Controller",
    "Engine::Scene::IAXYZController",
    "Engine::Scene::ISupportGetORTControllerValue",
    "Engine::Scene::CReferenceTarget",
    "Engine::Scene::CAnimatable",
    "Engine::Scene::CController",
    "Engine::Scene::CSubScene",
    "Engine::Scene::CScene",
    "Engine::Scene::CVector2Controller",
    "Engine::Scene::CVector3Controller",
    "Engine::Scene::CEuler3Controller",
    "Engine::Scene::CVector4Controller",
    "Engine::Scene::CRGBAController",
    "Engine::Scene::CVector2PointWithControlsKey::CVector2PointWithControlsValue",
    "Engine::Scene::CVector2PointWithControlsKey",
    "Engine::Scene::CVector2PointWithControlsListCtrl",
    "Engine::Scene::CStepFloatCtrl",
    "Engine::Scene::CStepBoolCtrl",
    "Engine::Scene::CConstFloatController",
    "Engine::Scene::CLinearFloatCtrl",
    "Engine::Scene::CBezierFloatCtrl",
    "Engine::Scene::CNoiseFloatControl",
    "CAniMeshBaseModifier",
    "CAniMeshWrapModifier",
    "CAniMeshMorphModifierTarget",
    "CAniMeshSplineNoiseModifier",
    "CAniMeshMorphModifier",
    "CAniMeshEditableMeshModifier",
    "CAniMeshWavingFlagModifier",
    "CAniMeshRippleModifier",
    "CAniMeshModifierList",
    "CAniPlaceBaseObject",
    "CAniPlaceObject",
    "CAniGroupObject",
    "CAniSplineObject",
    "CAniPointObject",
    "CAniMeshObject",
    "CAniCameraObject",
    "CAniMeshSplineHighlightModifier",
    "CAniMeshSplineRayModifier",
    "CAniSpriteObject",
    "CAniGlimObject",

    "LogicSDK::CLogicNullController",
    "LogicSDK::CLogicHOController",
    "PlaceSDK::CPlaceMeshMorphModifier",
    "PlaceSDK::CPlaceMeshSplineHighlightModifier",
    "PlaceSDK::CPlaceMeshSplineNoiseModifier",
    "PlaceSDK::CPlaceMeshRippleModifier",
    "PlaceSDK::CPlaceMeshWavingFlagModifier",
    "PlaceSDK::CPlaceEditableMeshModifier",
    "PlaceSDK::CPlaceMeshSplineRayModifier",
    "PlaceSDK::CPlaceMeshWrapModifier",
    "PlaceSDK::CPlacePropGridEditable",
    "PlaceSDK::CPlaceBaseModifier",
    "PlaceSDK::CPlaceBaseMeshModifier",
};

/// Registered, and refused when content asks for one by name. The base logic controller is refused for want of a
/// creator, not by this flag.
const std::set<std::string> kAbstractNames = {
    "Engine::CReferenced",          "Engine::Scene::CStdController",    "PlaceSDK::CPlacePropGridEditable",
    "PlaceSDK::CPlaceBaseModifier", "PlaceSDK::CPlaceBaseMeshModifier",
};

class RegisteredClassesTest : public testing::Test
{
protected:
    const std::unique_ptr<CStandardApplication> application = CreateApplication(false);
    CReflectionRegistry& registry = CReflectionRegistry::Instance();
};

TEST_F(RegisteredClassesTest, EveryNameIsFoundUnderItsOwnDescriptorAndOnlyTheseBasesAreAbstract)
{
    for (const char* name : kRegisteredNames)
    {
        SCOPED_TRACE(name);
        const Reflection::CClassDescriptor* found = registry.FindClass(name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetTypeName(), name);
        EXPECT_TRUE(found->IsComplete());
        EXPECT_EQ(found->IsAbstract(), kAbstractNames.contains(name));
    }
}

TEST_F(RegisteredClassesTest, LocksMarkTheirActionBlockParameter)
{
    const Reflection::CClassDescriptor* lock = registry.FindClass("CQuestLogicObjectChapter3Vault");
    ASSERT_NE(lock, nullptr);
    ASSERT_EQ(lock->GetConstructors().size(), 1u);
    const Reflection::ParameterList& parameters = lock->GetConstructors()[0]->GetParameters();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].name, "pPartGame");
    EXPECT_EQ(parameters[0].flags, 0);
    EXPECT_EQ(parameters[1].name, "pActionObjectBlock");
    EXPECT_EQ(parameters[1].flags, 1);
}

TEST(RegisteredClasses, AGameObjectMadeByNameReadsAsACountedObject)
{
    GameRunner runner;
    runner.Start();
    IGameServices* services = &runner.App();
    const Reflection::CValue made =
        CReflectionRegistry::Instance().FindClass("CMiniGameClock")->CreateInstance({{Reflection::CValue(services)}});
    const CRefPointer<CPart> game(Reflection::GetValue<CPart*>(made));
    ASSERT_NE(game.Get(), nullptr);

    EXPECT_EQ(Reflection::GetValue<const CReferenced*>(made), static_cast<const CReferenced*>(game.Get()));
}

} // namespace
} // namespace Testing
