#include "game/objects/quest_object_classes.h"

#include "engine/reflection/registration.h"
#include "game/objects/quest_help_button_object.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_skip_button_object.h"

using namespace Engine::Reflection;

void RegisterQuestObjectClasses()
{
    RegisterOnce([] {
        RegisterReflection();
        Class<CQuestObject>("CQuestObject").Constructor<CPartGame*>("pPartGame");
        Class<CQuestSkipButtonObject>("CQuestSkipButtonObject")
            .Base<CQuestObject>()
            .Constructor<CPartGame*>("pPartGame");
        Class<CQuestHelpButtonObject>("CQuestHelpButtonObject")
            .Base<CQuestObject>()
            .Constructor<CPartGame*>("pPartGame");
        Class<CQuestLogicObject>().Abstract();
    });
}
