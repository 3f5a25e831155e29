#include "engine/app/demo/demo_file.h"

#include "engine/core/archive.h"

namespace Engine
{
namespace
{
constexpr uint32_t kDemoId = FourCC("DEMO");
/// Up to this version a command's type and the changes of an input take four bytes each.
constexpr uint32_t kLastVersionWithWideCodes = 0x1000;
constexpr uint32_t kVersionWithLastStep = 0x5000;

constexpr size_t kKeyChangeBytes = 6;
constexpr size_t kShortestEventBytes = 4;

namespace InputChange
{
constexpr uint32_t Position = 0x1;
constexpr uint32_t Movement = 0x2;
constexpr uint32_t Buttons = 0x4;
constexpr uint32_t Setup = 0x8;
constexpr uint32_t Keyboard = 0x10;
} // namespace InputChange

/// Calls `visit` with each group of the mouse's fields: its bit, and its fields in the two states.
template <class First, class Second, class Visit>
void ForEachMouseGroup(First& first, Second& second, Visit visit)
{
    const auto group = [&](uint32_t change, auto fields) { visit(change, fields(first), fields(second)); };
    group(InputChange::Position, [](auto& mouse) { return std::tie(mouse.x, mouse.y, mouse.wheelTotal); });
    group(InputChange::Movement, [](auto& mouse) { return std::tie(mouse.dx, mouse.dy, mouse.wheel); });
    group(InputChange::Buttons, [](auto& mouse) { return std::tie(mouse.buttons, mouse.previousButtons); });
    group(InputChange::Setup,
          [](auto& mouse) { return std::tie(mouse.width, mouse.height, mouse.messageCoordinates); });
}

void SerializeCode(CArchive& archive, uint32_t& code, uint32_t version)
{
    if (version <= kLastVersionWithWideCodes)
        archive.Serialize(code);
    else
        archive.SerializeAs<uint8_t>(code);
}

void SerializeFields(CArchive& archive, CDemoCommandStep& step, uint32_t version)
{
    archive.Serialize(step.time, step.length);
    if (version >= kVersionWithLastStep)
        archive.Serialize(step.lastStep);
}

void SerializeFields(CArchive& archive, CDemoCommandUpdate& update, uint32_t)
{
    archive.Serialize(update.time, update.length);
}

void SerializeFields(CArchive& archive, CDemoCommandFrameEnd& frameEnd, uint32_t)
{
    archive.Serialize(frameEnd.time, frameEnd.length);
}

void SerializeFields(CArchive& archive, CDemoCommandInput& input, uint32_t version)
{
    CMouse::State& mouse = input.mouse;
    SerializeCode(archive, input.changes, version);
    if (input.changes & InputChange::Position)
        archive.Serialize(mouse.x, mouse.y, mouse.wheelTotal);
    if (input.changes & InputChange::Movement)
        archive.Serialize(mouse.dx, mouse.dy, mouse.wheel);
    if (input.changes & InputChange::Buttons)
        for (size_t button = 0; button < mouse.buttons.size(); ++button)
            archive.Serialize(mouse.buttons[button], mouse.previousButtons[button]);
    if (input.changes & InputChange::Setup)
    {
        uint8_t spare = 0;
        archive.Serialize(mouse.width, mouse.height, mouse.messageCoordinates, spare);
    }
    if (input.changes & InputChange::Keyboard)
    {
        archive.SerializeVector(input.keys, kKeyChangeBytes);
        archive.SerializeVector(input.events, kShortestEventBytes);
    }
}

void SerializeFields(CArchive&, CDemoCommandDraw&, uint32_t) {}

void SerializeFields(CArchive&, CDemoCommandTickBegin&, uint32_t) {}

void SerializeFields(CArchive& archive, CDemoCommandGraphicsMode& mode, uint32_t)
{
    archive.Serialize(mode.gameWidth, mode.gameHeight, mode.backBufferWidth, mode.backBufferHeight, mode.flags);
}

void SerializeFields(CArchive& archive, CDemoCommandSyncRandom& sync, uint32_t)
{
    archive.Serialize(sync.drawCount);
}

template <size_t kIndex = 0>
CDemoCommand CreateCommand(uint32_t type)
{
    if constexpr (kIndex < std::variant_size_v<CDemoCommand>)
        return type == kIndex + 1 ? CDemoCommand(std::in_place_index<kIndex>) : CreateCommand<kIndex + 1>(type);
    else
        throw CException("Invalid demo command %u", type);
}
} // namespace

void DemoHeader::Serialize(CArchive& archive)
{
    uint32_t id = kDemoId;
    archive.Serialize(id);
    if (id != kDemoId)
        throw CException("Invalid demo file ID");
    archive.Serialize(version);
    if (version > kDemoVersion)
        throw CException("Invalid demo file version");
    archive.Serialize(seed);
}

void CDemoCommandInput::KeyChange::Serialize(CArchive& archive)
{
    archive.Serialize(key, previous, current);
    if (key >= kKeyCount)
        throw CException("Invalid demo key %u", key);
}

CDemoCommandInput CDemoCommandInput::Between(const DemoInputState& before, const DemoInputState& now)
{
    CDemoCommandInput input{.mouse = now.mouse, .events = now.keyboard.events};
    ForEachMouseGroup(before.mouse, now.mouse, [&](uint32_t change, auto old, auto current) {
        if (old != current)
            input.changes |= change;
    });

    const CInput::State& keyboard = now.keyboard;
    for (uint32_t key = 0; key < kKeyCount; ++key)
        if (keyboard.current[key] != before.keyboard.current[key] ||
            keyboard.previous[key] != before.keyboard.previous[key])
            input.keys.push_back({key, keyboard.previous[key], keyboard.current[key]});
    if (!input.keys.empty() || !input.events.empty())
        input.changes |= InputChange::Keyboard;
    return input;
}

void CDemoCommandInput::ApplyTo(DemoInputState& state) const
{
    ForEachMouseGroup(state.mouse, mouse, [this](uint32_t change, auto target, auto source) {
        if (changes & change)
            target = source;
    });
    for (const KeyChange& change : keys)
    {
        state.keyboard.previous[change.key] = change.previous;
        state.keyboard.current[change.key] = change.current;
    }
    state.keyboard.events = events;
}

void SerializeDemoCommand(CArchive& archive, CDemoCommand& command, uint32_t version)
{
    auto type = static_cast<uint32_t>(command.index() + 1);
    SerializeCode(archive, type, version);
    if (archive.IsReading())
        command = CreateCommand(type);
    std::visit([&](auto& fields) { SerializeFields(archive, fields, version); }, command);
}
} // namespace Engine
