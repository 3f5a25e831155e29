#pragma once

#include "engine/core/file_manager.h"
#include "tests/support/temp_folder.h"

namespace Testing
{

/// A fresh folder in which the file manager looks for content, and nowhere else, while the scope lasts.
class ContentFolder : public TempFolder
{
public:
    ContentFolder()
    {
        Engine::CFileManager& files = Engine::CFileManager::Instance();
        files.Reset();
        files.SetAllowLooseFiles(true);
        files.AddFolder(Path());
    }

    ~ContentFolder() { Engine::CFileManager::Instance().Reset(); }
};

} // namespace Testing
