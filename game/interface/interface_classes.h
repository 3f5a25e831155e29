#pragma once

/// Makes the chapter's dialogs known by name, with the controls that they are made of. May be called more than once.
void RegisterInterfaceClasses();
