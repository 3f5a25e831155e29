#pragma once

#include "engine/core/referenced.h"

#include <span>
#include <vector>

namespace Engine::Graphics
{
class CGraphics;

/// When an object comes back after a device reset or a mode change.
enum class RestorePass
{
    /// After the application has reloaded its resources.
    AfterReload = 0,
    /// At once, so that a loading screen can be drawn with it.
    First = 1,
};

/// Something that lives in the device and is registered with the graphics object, so that it can be dropped and made
/// again. Hold it through CRefPointer. It may outlive the graphics object, and is then of no further use.
class CDeviceObject : public CReferenced
{
public:
    explicit CDeviceObject(CGraphics& owner);
    ~CDeviceObject() override;
    CDeviceObject(const CDeviceObject&) = delete;
    CDeviceObject& operator=(const CDeviceObject&) = delete;

    /// Drops the device resource and keeps what is needed to make it again. With `contextGone` the device must not be
    /// called any more.
    virtual void Invalidate(bool /*contextGone*/ = false) {}
    virtual void Restore() {}

    RestorePass GetRestorePass() const { return m_restorePass; }
    void SetRestorePass(RestorePass pass) { m_restorePass = pass; }
    /// Null once the graphics object is gone.
    CGraphics* GetOwner() const { return m_owner; }

private:
    friend class CDeviceObjectManager;

    CGraphics* m_owner;
    RestorePass m_restorePass = RestorePass::AfterReload;
};

/// No driver implements shaders: asking for one logs that and gives none.
class CPixelShader : public CDeviceObject
{
};

class CVertexShader : public CDeviceObject
{
};

/// The live device objects in order of creation. It does not keep them alive.
class CDeviceObjectManager
{
public:
    CDeviceObjectManager() = default;
    /// Logs when objects remain.
    ~CDeviceObjectManager();
    CDeviceObjectManager(const CDeviceObjectManager&) = delete;
    CDeviceObjectManager& operator=(const CDeviceObjectManager&) = delete;

    void Add(CDeviceObject& object);
    void Remove(CDeviceObject& object);
    /// Objects may come and go during both walks.
    void InvalidateAll();
    void RestoreAll(RestorePass pass);

    int GetCount() const { return static_cast<int>(m_objects.size()); }
    std::span<CDeviceObject* const> GetObjects() const { return m_objects; }

private:
    template <class Visit>
    void Walk(Visit visit);

    std::vector<CDeviceObject*> m_objects;
    /// The next index of each walk under way.
    std::vector<size_t> m_walks;
};
} // namespace Engine::Graphics
