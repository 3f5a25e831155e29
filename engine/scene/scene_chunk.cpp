#include "engine/scene/scene_chunk.h"

namespace Engine::Scene
{
void CheckChunkId(uint32_t found, uint32_t expected)
{
    if (found != expected)
        throw CException("Scene serialization error: Chunk 0x%04X expected, 0x%04X found", expected, found);
}
} // namespace Engine::Scene
