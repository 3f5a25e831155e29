#pragma once

namespace Engine::Reflection
{

/// Steps of RegisterReflection.
void RegisterColorType();
void RegisterGeometryTypes();

} // namespace Engine::Reflection
