#include "engine/graphics/texture_manager.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"

#include <algorithm>
#include <utility>

namespace Engine::Graphics
{
CTextureManager::~CTextureManager()
{
    for (const Entry& entry : m_entries)
    {
        CLog::Instance().WriteLine(
            "CTextureManager::~CTextureManager() : NOT DELETED TEXTURE: Name = '%s', RefCount = %d",
            entry.name.empty() ? "<null>" : entry.name.c_str(), entry.users);
    }
}

CRefPointer<CTextureHandle> CTextureManager::Create(const TextureDesc& desc, std::string_view name)
{
    const auto shared = name.empty() ? m_entries.end() : std::ranges::find(m_entries, name, &Entry::name);
    if (shared != m_entries.end())
    {
        ++shared->users;
        return MakeRef<CTextureHandle>(shared->texture);
    }

    const CRefPointer<CHardwareTexture> texture = m_graphics.CreateHardwareTexture(desc);
    if (!texture)
        throw CException("CTextureManager::Create(...) : FAILED");
    m_entries.push_back({texture, std::string(name), 1});
    return MakeRef<CTextureHandle>(texture);
}

void CTextureManager::Release(const CHardwareTexture* texture)
{
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.texture == texture; });
    if (found != m_entries.end() && --found->users == 0)
        m_entries.erase(found);
}

CTextureList::CTextureList(CGraphics& graphics) : m_manager(&graphics.GetTextureManager()) {}

CRefPointer<CTextureHandle> CTextureList::Create(const TextureDesc& desc, std::string_view name)
{
    CTextureManager* manager = m_manager.Get();
    if (!manager)
        throw CException("CTextureManager::Create(...) : FAILED");
    return m_handles.emplace_back(manager->Create(desc, name));
}

void CTextureList::Remove(const CTextureHandle* handle)
{
    const auto found = std::ranges::find(m_handles, handle, &CRefPointer<CTextureHandle>::Get);
    if (found == m_handles.end())
        return;
    GiveBack(**found);
    m_handles.erase(found);
}

void CTextureList::Clear()
{
    for (const CRefPointer<CTextureHandle>& handle : std::exchange(m_handles, {}))
        GiveBack(*handle);
}

void CTextureList::GiveBack(CTextureHandle& handle)
{
    if (CTextureManager* manager = m_manager.Get())
        manager->Release(handle.GetTexture());
    handle.m_texture.Reset();
}

void SetTextureStage0(const CTextureHandle* handle, CGraphics& graphics)
{
    graphics.gSetTexture(0, handle ? handle->GetTexture() : nullptr);
}
} // namespace Engine::Graphics
