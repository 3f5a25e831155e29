#pragma once

#include "engine/reflection/reflected_item.h"

#include <cstdint>

namespace Engine::Controls
{

/// The style with which the builder creates the controls of a class. A class without one takes that of its bases:
/// `Class<CMyButton>("CMyButton").Attribute<CDefaultStyleAttribute>(style).Base<CButton>().Constructor<>()`.
class CDefaultStyleAttribute final : public Reflection::CClassAttribute
{
public:
    explicit CDefaultStyleAttribute(uint32_t style) : m_style(style) {}

    uint32_t GetStyle() const { return m_style; }

private:
    uint32_t m_style;
};

/// Makes the engine's controls known by name. May be called more than once.
void RegisterControls();

} // namespace Engine::Controls
