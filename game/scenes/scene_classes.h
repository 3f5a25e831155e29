#pragma once

#include "game/scenes/scene_program.h"

namespace Scenes
{

using ProgramList = std::span<const SceneProgram>;

/// One list for each folder of place files. The constants in them are exact: 99.99999f is not meant as 100.
extern const ProgramList kChapter1Programs;
extern const ProgramList kChapter2Programs;
extern const ProgramList kChapter3Programs;
extern const ProgramList kChapter4Programs;
extern const ProgramList kChapter10Programs;
extern const ProgramList kChapter11Programs;

} // namespace Scenes

/// Adds all of them to the SceneCodeRegistry.
void RegisterSceneCode();
