#include "engine/controls/control_message.h"

#include "engine/controls/base_control.h"

#include <utility>

namespace Engine::Controls
{

bool ControlMessage::Send(CBaseControl& target)
{
    const CRefPointer<CBaseControl> running(&target);
    if (!target.m_tracking)
        return target.MessageHandler(*this);

    savedType = std::exchange(type, MessageType::Tracking);
    const bool handled = target.MessageHandler(*this);
    type = std::exchange(savedType, MessageType::None);
    return handled;
}

bool SendControlMessage(CBaseControl& target, MessageType type, CBaseControl* related)
{
    const CRefPointer<CBaseControl> held(related);
    return ControlMessage{.type = type, .related = related}.Send(target);
}

bool SendCommandMessage(CBaseControl& target, CBaseControl& sender, int32_t code)
{
    const CRefPointer<CBaseControl> held(&sender);
    ControlMessage message{
        .type = MessageType::Command, .commandSenderID = sender.GetID(), .commandCode = code, .related = &sender};
    return message.Send(target);
}

bool SendNotifyMessage(CBaseControl& target, CBaseControl& sender, int32_t code, CBaseControl* extra)
{
    const CRefPointer<CBaseControl> held(&sender);
    ControlMessage message{.type = MessageType::Notify,
                           .notifyCode = code,
                           .notifySenderID = sender.GetID(),
                           .related = &sender,
                           .extra = extra};
    return message.Send(target);
}

} // namespace Engine::Controls
