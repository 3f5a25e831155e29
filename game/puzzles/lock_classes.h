#pragma once

/// Registers the locks and the objects that they are made of. May be called more than once.
void RegisterLocks();
