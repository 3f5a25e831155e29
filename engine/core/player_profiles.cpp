#include "engine/core/player_profiles.h"

#include "engine/core/archive.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int32_t kNoActiveProfile = -1;
/// The length byte of an empty name.
constexpr size_t kSmallestStoredProfile = 1;

} // namespace

void CStdGamePlayerProfile::Serialize(CArchive& archive, int32_t)
{
    archive.Serialize(m_name);
}

CStdGamePlayerProfile& CStdGamePlayerProfiles::AddProfile(std::string_view name)
{
    CStdGamePlayerProfile& profile = *m_profiles.emplace_back(m_factory());
    profile.SetName(name);
    return profile;
}

std::unique_ptr<CStdGamePlayerProfile> CStdGamePlayerProfiles::RemoveProfile(int index)
{
    std::unique_ptr<CStdGamePlayerProfile> profile = std::move(m_profiles.at(static_cast<size_t>(index)));
    m_profiles.erase(m_profiles.begin() + index);
    if (m_active == profile.get())
        m_active = nullptr;
    return profile;
}

void CStdGamePlayerProfiles::SetActiveProfile(CStdGamePlayerProfile* profile)
{
    m_active = profile ? &GetProfile(GetProfileIndexSafe(*profile)) : nullptr;
}

int CStdGamePlayerProfiles::GetProfileIndexSafe(const CStdGamePlayerProfile& profile) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (&GetProfile(index) == &profile)
            return index;
    throw CException(
        "CStdGamePlayerProfiles::GetProfileIndexSafe(...) : FAILED : Can't find profile index (Name = '%s')",
        profile.GetName());
}

bool CStdGamePlayerProfiles::HasName(std::string_view name) const
{
    return std::ranges::any_of(m_profiles,
                               [name](const auto& profile) { return EqualsNoCase(profile->GetName(), name); });
}

bool CStdGamePlayerProfiles::IsNameUnique(const CStdGamePlayerProfile* profile, std::string_view name) const
{
    return std::ranges::none_of(m_profiles,
                                [&](const auto& other) { return other.get() != profile && other->GetName() == name; });
}

CString CStdGamePlayerProfiles::TrimName(std::string_view name)
{
    constexpr std::string_view kBlanks = " \t";
    const size_t first = name.find_first_not_of(kBlanks);
    return first == name.npos ? std::string_view() : name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
}

void CStdGamePlayerProfiles::Serialize(CArchive& archive, int32_t version)
{
    const size_t count = archive.SerializeCount(m_profiles.size(), kSmallestStoredProfile);
    if (archive.IsReading())
    {
        m_active = nullptr;
        m_profiles.clear();
    }
    for (size_t i = 0; i < count; ++i)
        (archive.IsReading() ? AddProfile({}) : *m_profiles[i]).Serialize(archive, version);

    int32_t activeIndex = m_active ? GetProfileIndexSafe(*m_active) : kNoActiveProfile;
    archive.Serialize(activeIndex);
    m_active = activeIndex >= 0 && activeIndex < GetCount() ? &GetProfile(activeIndex) : nullptr;
}

} // namespace Engine
