#pragma once

#include "sdk/logic/pin_roles.h"

// A connector stores, beside its two pins, the two ports by which CLogicHOController knows its ends. The controller
// finds pins through them, so whoever makes a connector must set them, and to a different port for each pin.

namespace LogicSDK
{

class CLogicBlock;
class CLogicPin;

/// Only pins that carry the same signal belong together.
enum class Signal
{
    /// From an action to what it applies to.
    Target,
    Event,
    /// From an inventory object to an action.
    Item,
    /// From a condition to an object.
    Test,
    Unknown,
};

enum class PinEnd
{
    Unknown,
    In,
    Out,
};

struct PinType
{
    Signal signal = Signal::Unknown;
    PinEnd end = PinEnd::Unknown;

    /// What the other end of a connector must be.
    PinType Counterpart() const { return {signal, end == PinEnd::In ? PinEnd::Out : PinEnd::In}; }
    bool operator==(const PinType&) const = default;
};

/// An unknown signal coming in, for a pin that the block does not have.
PinType TypeOfPin(const CLogicBlock& block, int pin);
/// Some ports take their type from the other end of the connector, which `hint` gives.
PinType TypeOfPort(const CLogicBlock& block, int port, PinType hint = {});
/// The index of the pin that a port stands for when it has this type, or -1.
int PinOfPort(const CLogicBlock& block, int port, PinType type);
/// The port to store for a connector at this pin.
int PortOfPin(const CLogicPin& pin);

} // namespace LogicSDK
