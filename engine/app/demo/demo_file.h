#pragma once

#include "engine/input/input.h"
#include "engine/input/mouse.h"

#include <variant>

// A demo file is a header and then commands up to its end, one for each call that a tick makes to its frame driver.

namespace Engine
{
class CArchive;

inline constexpr uint32_t kDemoVersion = 0x5000;

struct DemoHeader
{
    uint32_t version = kDemoVersion;
    /// Of the shared random generator.
    int32_t seed = 0;

    /// Reading throws CException for another kind of file and for a newer version.
    void Serialize(CArchive& archive);
};

struct CDemoCommandStep
{
    double time = 0.0;
    double length = 0.0;
    bool lastStep = true;
};

struct CDemoCommandUpdate
{
    double time = 0.0;
    double length = 0.0;
};

struct CDemoCommandFrameEnd
{
    double time = 0.0;
    double length = 0.0;
};

struct DemoInputState
{
    CMouse::State mouse{.messageCoordinates = false};
    CInput::State keyboard{};
};

/// What has changed since the input command before it.
struct CDemoCommandInput
{
    struct KeyChange
    {
        uint32_t key = 0;
        bool previous = false;
        bool current = false;

        void Serialize(CArchive& archive);
    };

    /// The groups of fields that the command holds.
    uint32_t changes = 0;
    CMouse::State mouse{};
    std::vector<KeyChange> keys{};
    std::vector<InputEvent> events{};

    static CDemoCommandInput Between(const DemoInputState& before, const DemoInputState& now);
    void ApplyTo(DemoInputState& state) const;
};

struct CDemoCommandDraw
{
};

struct CDemoCommandTickBegin
{
};

struct CDemoCommandGraphicsMode
{
    static constexpr int32_t kFullScreen = 0x1;
    static constexpr int32_t kTrueColor = 0x2;

    int32_t gameWidth = -1;
    int32_t gameHeight = -1;
    int32_t backBufferWidth = -1;
    int32_t backBufferHeight = -1;
    int32_t flags = 0;
};

struct CDemoCommandSyncRandom
{
    int32_t drawCount = 0;
};

/// A command's type in the file is its position in this list, from 1.
using CDemoCommand =
    std::variant<CDemoCommandStep, CDemoCommandUpdate, CDemoCommandFrameEnd, CDemoCommandInput, CDemoCommandDraw,
                 CDemoCommandTickBegin, CDemoCommandGraphicsMode, CDemoCommandSyncRandom>;

/// Reading throws CException for a command that is unknown, damaged or cut short.
void SerializeDemoCommand(CArchive& archive, CDemoCommand& command, uint32_t version);
} // namespace Engine
