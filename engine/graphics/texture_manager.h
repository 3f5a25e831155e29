#pragma once

#include "engine/graphics/hardware_texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Graphics
{
/// One use of a managed texture. Dropping it does not give the use back: CTextureManager::Release does.
class CTextureHandle : public CReferenced
{
public:
    explicit CTextureHandle(CRefPointer<CHardwareTexture> texture) : m_texture(std::move(texture)) {}

    /// Null once the handle has been given back through its list.
    CHardwareTexture* GetTexture() const { return m_texture.Get(); }

private:
    friend class CTextureList;

    CRefPointer<CHardwareTexture> m_texture;
};

/// Makes textures through the driver, shares those that have a name, and reports the ones never given back.
class CTextureManager : public CReferenced
{
public:
    explicit CTextureManager(CGraphics& graphics) : m_graphics(graphics) {}
    ~CTextureManager() override;

    /// A known name gives its texture again and ignores the description; an empty name is never shared.
    /// Throws when the driver cannot make the texture.
    CRefPointer<CTextureHandle> Create(const TextureDesc& desc, std::string_view name = {});
    /// Gives one use back. An unknown texture changes nothing.
    void Release(const CHardwareTexture* texture);

    int GetTextureCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        CRefPointer<CHardwareTexture> texture;
        std::string name;
        int users = 0;
    };

    CGraphics& m_graphics;
    std::vector<Entry> m_entries;
};

/// The managed textures of one owner, which are given back when the list dies. It may outlive the graphics object.
class CTextureList
{
public:
    explicit CTextureList(CGraphics& graphics);
    ~CTextureList() { Clear(); }
    CTextureList(const CTextureList&) = delete;
    CTextureList& operator=(const CTextureList&) = delete;

    /// Creates or shares a texture (see CTextureManager::Create) and keeps its handle.
    CRefPointer<CTextureHandle> Create(const TextureDesc& desc, std::string_view name = {});
    /// Gives one handle back, which is empty afterwards. Null and foreign handles change nothing.
    void Remove(const CTextureHandle* handle);
    void Clear();

    int GetCount() const { return static_cast<int>(m_handles.size()); }

private:
    void GiveBack(CTextureHandle& handle);

    CWeakPointer<CTextureManager> m_manager;
    std::vector<CRefPointer<CTextureHandle>> m_handles;
};

inline CRefPointer<CTextureHandle> CreateManagedTexture(CTextureList& list, const TextureDesc& desc,
                                                        std::string_view name = {})
{
    return list.Create(desc, name);
}

/// Binds the handle's texture to stage 0; none for a null or empty handle.
void SetTextureStage0(const CTextureHandle* handle, CGraphics& graphics);
} // namespace Engine::Graphics
