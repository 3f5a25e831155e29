#pragma once

#include "engine/core/archive.h"

namespace Engine::Scene
{
/// Versions of the 'SCEN' chunk, which is handed down to every record inside it.
namespace SceneVersion
{
constexpr int Oldest = 0x101;
constexpr int WithSerialCounter = 0x102;
constexpr int WithSubScenes = 0x103;
constexpr int WithSubSceneRecords = 0x104;
constexpr int WithObjectRecords = 0x105;
constexpr int Current = 0x106;
} // namespace SceneVersion

// Chunks that both an animatable's own record and the old layout of a sub-scene's objects hold.
constexpr uint32_t kAnimatableChunk = 0xCCDD;
constexpr uint32_t kLegacyControllersChunk = 0x12D2;

/// The least that an object record takes: the name "NULL".
constexpr size_t kMinRecordSize = 4;

/// Throws CException naming both identifiers when they differ.
void CheckChunkId(uint32_t found, uint32_t expected);

/// A chunk whose identifier is checked on reading. Any version is accepted.
class SceneChunk : public ScopedChunk
{
public:
    SceneChunk(CArchive& archive, uint32_t id, uint32_t version) : ScopedChunk(archive, id, version)
    {
        CheckChunkId(Id(), id);
    }
};
} // namespace Engine::Scene
