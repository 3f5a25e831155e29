#include "game/scenes/last_intro.h"
#include "game/scenes/scene_classes.h"

namespace Scenes
{
namespace
{

constexpr SceneProgram kPrograms[] = {
    {"place/chapter11/intro3.place", kLastIntro},
};

} // namespace

constinit const ProgramList kChapter11Programs = kPrograms;

} // namespace Scenes
