#pragma once

#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "platform/gpu/resources.h"

namespace Engine::Graphics
{
/// Throws the message when the call failed.
inline void Require(Platform::DeviceResult result, const char* message)
{
    if (!Platform::Succeeded(result))
        throw CException("%s", message);
}

/// Throws "<call> : <the result's name>" when the call failed.
inline void RequireNamed(Platform::DeviceResult result, std::string_view call)
{
    if (!Platform::Succeeded(result))
        throw CException("%s : %s", call, DXErrorName(result));
}

/// Does nothing without a resource.
template <class Resource>
void ReleaseAndLog(std::shared_ptr<Resource>& resource, const char* name)
{
    if (resource)
        CLog::Instance().WriteLine("%s->Release() : %d", name, Platform::Gpu::Release(resource));
}
} // namespace Engine::Graphics
