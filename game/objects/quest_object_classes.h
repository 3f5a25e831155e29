#pragma once

/// Registers CQuestObject, the two buttons and the base of the locks. May be called more than once.
void RegisterQuestObjectClasses();
