#pragma once

#include "game/chapter/fwd.h"

/// A connection has fired, as the handler of the block at its end hears of it.
struct LogicEvent
{
    /// Null when a saved dialog is opened again.
    LogicSDK::CLogicConnector* connection = nullptr;
    float fadeTime = 0;
    double time = 0;
    double step = 0;
    /// No sound and no flight.
    bool quiet = false;
    /// Fired before its time, by a flush: things hide at once.
    bool forced = false;
    /// It follows from what the player did.
    bool interactive = false;
    /// Handed on to the inventory panel by an object that picks itself up.
    bool extra = false;
    /// Interactive and delayed: a coin then starts its flight.
    bool spare = false;
};
