#include "game/chapter/chapter_classes.h"

#include "game/interface/interface_classes.h"
#include "game/objects/quest_object_classes.h"
#include "sdk/logic/logic_document.h"

void RegisterChapterClasses()
{
    LogicSDK::RegisterLogic();
    RegisterInterfaceClasses();
    RegisterQuestObjectClasses();
}
