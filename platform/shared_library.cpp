#include "platform/shared_library.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <dlfcn.h>

#include <filesystem>

namespace Platform
{
bool SharedLibrary::LoadFromBesideProgram(std::string_view fileName)
{
    const std::filesystem::path path = std::filesystem::path(GetExecutablePath()).parent_path() / fileName;
    m_handle.reset(path.is_absolute() && FileExists(path.native()) ? dlopen(path.c_str(), RTLD_NOW) : nullptr);
    return m_handle != nullptr;
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return m_handle ? dlsym(m_handle.get(), name) : nullptr;
}

void SharedLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}
} // namespace Platform
