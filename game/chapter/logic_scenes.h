#pragma once

#include "game/chapter/fwd.h"

// The animations that actions and connections play through their "Scene" properties.

/// Finishes and fades out the running scenes that the properties name.
void RunSceneEndActions(const CPartGame& game, const Engine::CSettings& properties);
/// Only a scene of a location plays.
void StartActionScene(const CPartGame& game, const LogicSDK::CLogicBlock& action);
void StartConnectionScene(const CPartGame& game, const LogicSDK::CLogicConnector& connection, double time);
