#pragma once

#include <memory>
#include <string_view>

namespace Platform
{
/// An optional plug-in, unloaded when this object goes.
class SharedLibrary
{
public:
    /// Looks in the running program's own folder and nowhere else. False when the library is not there or unusable.
    bool LoadFromBesideProgram(std::string_view fileName);
    void Unload() { m_handle.reset(); }
    void* GetHandle() const { return m_handle.get(); }

    /// Null when the library lacks the function.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    struct Closer
    {
        void operator()(void* handle) const;
    };

    void* FindSymbol(const char* name) const;

    std::unique_ptr<void, Closer> m_handle;
};
} // namespace Platform
