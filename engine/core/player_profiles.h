#pragma once

#include "engine/core/string.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class CArchive;

/// The engine's share of a profile: the name. A game's own `Serialize` calls this one first.
class CStdGamePlayerProfile
{
public:
    virtual ~CStdGamePlayerProfile() = default;

    virtual void Serialize(CArchive& archive, int32_t version);

    const CString& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

private:
    CString m_name;
};

/// Owns the profiles of one installation, of which at most one is active.
class CStdGamePlayerProfiles
{
public:
    using Factory = std::function<std::unique_ptr<CStdGamePlayerProfile>()>;

    explicit CStdGamePlayerProfiles(Factory factory) : m_factory(std::move(factory)) {}

    int GetCount() const { return static_cast<int>(m_profiles.size()); }
    CStdGamePlayerProfile& GetProfile(int index) const { return *m_profiles.at(static_cast<size_t>(index)); }

    /// Appends a new profile without making it active.
    CStdGamePlayerProfile& AddProfile(std::string_view name);
    /// Hands the profile over to the caller. If it was the active one, none is now.
    std::unique_ptr<CStdGamePlayerProfile> RemoveProfile(int index);

    /// Null stands for none. These two throw CException for a profile that is not in the list.
    void SetActiveProfile(CStdGamePlayerProfile* profile);
    int GetProfileIndexSafe(const CStdGamePlayerProfile& profile) const;

    CStdGamePlayerProfile* GetActiveProfile() const { return m_active; }

    /// Ignores case.
    bool HasName(std::string_view name) const;
    /// False when another profile than the given one has exactly that name.
    bool IsNameUnique(const CStdGamePlayerProfile* profile, std::string_view name) const;

    /// Without the blanks and tabs at either end.
    static CString TrimName(std::string_view name);
    static bool IsNameNotEmpty(std::string_view name) { return !TrimName(name).IsEmpty(); }

    /// Reading replaces the profiles.
    void Serialize(CArchive& archive, int32_t version);

private:
    Factory m_factory;
    std::vector<std::unique_ptr<CStdGamePlayerProfile>> m_profiles;
    CStdGamePlayerProfile* m_active = nullptr;
};

} // namespace Engine
