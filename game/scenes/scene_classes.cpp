#include "game/scenes/scene_classes.h"

#include "engine/reflection/registration.h"

using namespace Scenes;

void RegisterSceneCode()
{
    Engine::Reflection::RegisterOnce([] {
        for (const ProgramList programs : {kChapter4Programs, kChapter3Programs, kChapter2Programs, kChapter11Programs,
                                           kChapter10Programs, kChapter1Programs})
            for (const SceneProgram& program : programs)
                SceneCodeRegistry::Instance().Add(std::make_unique<CProgramSceneCode>(program));
    });
}
