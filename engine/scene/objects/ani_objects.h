#pragma once

/// Registers the animated faces of place objects, the base of those of mesh modifiers, and the scene classes.
/// May be called more than once.
void RegisterAnimatedObjects();
