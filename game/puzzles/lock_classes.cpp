#include "game/puzzles/lock_classes.h"

#include "engine/reflection/registration.h"
#include "game/objects/quest_object_classes.h"
#include "game/puzzles/bookshelf_lock.h"
#include "game/puzzles/circle_lock.h"
#include "game/puzzles/code_lock.h"
#include "game/puzzles/drawing_lock.h"
#include "game/puzzles/erasing_board_lock.h"
#include "game/puzzles/lever_lock.h"
#include "game/puzzles/map_lock.h"
#include "game/puzzles/mirrors_lock.h"
#include "game/puzzles/painting_lock.h"
#include "game/puzzles/quest_circle_object.h"
#include "game/puzzles/quest_drawing_object.h"
#include "game/puzzles/quest_erasing_object.h"
#include "game/puzzles/quest_lever_object.h"
#include "game/puzzles/quest_mirror_object.h"
#include "game/puzzles/quest_slider_object.h"
#include "game/puzzles/scales_lock.h"
#include "game/puzzles/skull_lock.h"
#include "game/puzzles/slider_lock.h"
#include "game/puzzles/symbol_lock.h"
#include "game/puzzles/vault_lock.h"

using namespace Engine::Reflection;

namespace
{

/// The flags that the creator of every lock gives its action block parameter.
constexpr int kActionBlockParameterFlags = 1;

template <class Object>
void RegisterObject(const char* name)
{
    Class<Object>(name).template Base<CQuestObject>().template Constructor<CPartGame*>("pPartGame");
}

template <class Lock>
void RegisterLock(const char* name)
{
    Class<Lock>(name).template Base<CQuestLogicObject>().template Constructor<CPartGame*, LogicSDK::CLogicBlock*>(
        "pPartGame", {"pActionObjectBlock", kActionBlockParameterFlags});
}

} // namespace

void RegisterLocks()
{
    RegisterOnce([] {
        RegisterQuestObjectClasses();
        RegisterObject<CQuestErasingObject>("CQuestErasingObject");
        RegisterObject<CQuestMirrorObject>("CQuestMirrorObject");
        RegisterLock<CQuestLogicObjectErasingBoard>("CQuestLogicObjectErasingBoard");
        RegisterLock<CQuestLogicObjectChapter3CodeLock>("CQuestLogicObjectChapter3CodeLock");
        RegisterLock<CQuestLogicObjectChapter3Mirrors>("CQuestLogicObjectChapter3Mirrors");
        RegisterLock<CQuestLogicObjectChapter3Painting>("CQuestLogicObjectChapter3Painting");
        RegisterObject<CQuestSliderObject>("CQuestSliderObject");
        RegisterLock<CQuestLogicObjectChapter2SliderLock>("CQuestLogicObjectChapter2SliderLock");
        RegisterLock<CQuestLogicObjectChapter3Scales>("CQuestLogicObjectChapter3Scales");
        RegisterLock<CQuestLogicObjectChapter3Vault>("CQuestLogicObjectChapter3Vault");
        RegisterObject<CQuestCircleObject>("CQuestCircleObject");
        RegisterObject<CQuestDrawingObject>("CQuestDrawingObject");
        RegisterLock<CQuestLogicObjectChapter4CircleLock>("CQuestLogicObjectChapter4CircleLock");
        RegisterLock<CQuestLogicObjectChapter4DrawingLock>("CQuestLogicObjectChapter4DrawingLock");
        RegisterObject<CQuestLeverObject>("CQuestLeverObject");
        RegisterLock<CQuestLogicObjectChapter5LeverLock>("CQuestLogicObjectChapter5LeverLock");
        RegisterLock<CQuestLogicObjectChapter5MapLock>("CQuestLogicObjectChapter5MapLock");
        RegisterLock<CQuestLogicObjectChapter6SkullLock>("CQuestLogicObjectChapter6SkullLock");
        RegisterLock<CQuestLogicObjectChapter6Bookshelf>("CQuestLogicObjectChapter6Bookshelf");
        RegisterLock<CQuestLogicObjectChapter6SymbolLock>("CQuestLogicObjectChapter6SymbolLock");
    });
}
