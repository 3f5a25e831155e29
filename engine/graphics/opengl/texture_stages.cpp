#include "engine/graphics/opengl/texture_stages.h"

namespace Engine::Graphics
{
void CTextureStages::Select(int stage)
{
    if (!m_extensions.activeTexture || stage == m_selected)
        return;
    m_extensions.activeTexture(GL_TEXTURE0_ARB + stage);
    m_selected = stage;
}

void CTextureStages::Bind(int stage, GlTextureObject* texture)
{
    if (texture && texture->name == 0)
        texture = nullptr;
    GlTextureObject*& bound = m_bound.at(stage);
    if (bound == texture)
        return;

    Select(stage);
    if (bound)
        bound->filter = stage == 0 ? m_appliedFilter : FilterState();
    else
        glEnable(GL_TEXTURE_2D);

    if (!texture)
        glDisable(GL_TEXTURE_2D);
    else if (stage == 0)
        m_appliedFilter = texture->filter;
    glBindTexture(GL_TEXTURE_2D, texture ? texture->name : 0);
    bound = texture;
}

void CTextureStages::BindForEditing(GlTextureObject& texture)
{
    Bind(0, &texture);
    Select(0);
}

void CTextureStages::Delete(GlTextureObject& texture, bool contextGone)
{
    for (int stage = 0; stage < kTextureStageCount; ++stage)
    {
        if (m_bound[stage] != &texture)
            continue;
        if (contextGone)
            m_bound[stage] = nullptr;
        else
            Bind(stage, nullptr);
    }
    if (texture.name != 0 && !contextGone)
        glDeleteTextures(1, &texture.name);
    texture = {};
}
} // namespace Engine::Graphics
