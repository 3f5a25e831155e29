#pragma once

#include "engine/graphics/graphics_types.h"
#include "engine/graphics/opengl/extensions.h"

#include <array>

namespace Engine::Graphics
{
/// An OpenGL texture. OpenGL keeps the filter with the texture rather than with the stage, and so does this.
struct GlTextureObject
{
    /// 0 for none.
    GLuint name = 0;
    FilterState filter{};
};

/// Which texture is bound where.
class CTextureStages
{
public:
    /// `appliedFilter` is the state cache's record of stage 0, which follows the texture bound there.
    CTextureStages(const GlExtensions& extensions, FilterState& appliedFilter)
        : m_extensions(extensions), m_appliedFilter(appliedFilter)
    {
    }

    /// Makes the stage the one that OpenGL's texture calls act on.
    void Select(int stage);
    /// Makes the next Select tell OpenGL whatever the stage.
    void ForgetSelection() { m_selected = -1; }

    /// Null, or an object without a name, switches texturing off.
    void Bind(int stage, GlTextureObject* texture);
    /// Binds on stage 0 and selects that stage, for calls that change the texture itself.
    void BindForEditing(GlTextureObject& texture);
    bool IsTexturing(int stage) const { return m_bound[stage] != nullptr; }

    /// Unbinds the texture everywhere and deletes it. Must be called before a bound object dies.
    void Delete(GlTextureObject& texture, bool contextGone);

private:
    const GlExtensions& m_extensions;
    FilterState& m_appliedFilter;
    int m_selected = -1;
    std::array<GlTextureObject*, kTextureStageCount> m_bound{};
};
} // namespace Engine::Graphics
