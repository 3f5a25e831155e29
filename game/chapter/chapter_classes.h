#pragma once

/// Registers the chapter's dialogs and quest objects, and all that they need. May be called more than once.
void RegisterChapterClasses();
