#include "engine/controls/base_control.h"
#include "engine/controls/controls_drawing.h"
#include "sdk/place/place_sprite_node.h"

namespace Engine::Controls
{

void CBaseControl::CreateFromPlaceObject(CControlsManager& manager, CBaseControl* parent, CPlaceObjectNode& object,
                                         const CPlaceObjectNode* reference, std::string_view text, uint32_t style,
                                         int32_t id)
{
    m_placeObject = &object;
    CRect bounds = CControlsDrawing::GetPlaceObjectBounds(object);
    if (reference)
        bounds.Offset(-CControlsDrawing::GetPlaceObjectBounds(*reference).TopLeft());
    Create(manager, parent, bounds.left, bounds.top, bounds.Width(), bounds.Height(), text, style, id);
    LoadProperties();
}

CPlaceSpriteNode* CBaseControl::GetSpriteNode() const
{
    auto* sprite =
        m_placeObject && m_placeObject->IsSprite() ? dynamic_cast<CPlaceSpriteNode*>(m_placeObject) : nullptr;
    return sprite && sprite->GetDrawParams() ? sprite : nullptr;
}

void CBaseControl::LoadProperties()
{
    LoadStyleProperty("visible", Style::Visible);
    LoadStyleProperty("child", Style::Child);
    LoadStyleProperty("checked", Style::Checked);
    LoadStyleProperty("tabstop", Style::TabStop);
    LoadStyleProperty("group", Style::Group);
    LoadStyleProperty("disabled", Style::Disabled);
    LoadStyleProperty("border", Style::Border);
    LoadStyleProperty("dlgframe", Style::DialogFrame);
    LoadStyleProperty("caption", Style::Caption);
    LoadStyleProperty("thickframe", Style::ThickFrame);
    LoadStyleProperty("clientedge", Style::ClientEdge);
    LoadProperty("no_clip", m_noClip);
}

bool CBaseControl::HasProperty(std::string_view name) const
{
    return m_placeObject && m_placeObject->HasProperty(name);
}

void CBaseControl::LoadStyleProperty(std::string_view name, uint32_t bits)
{
    if (HasProperty(name))
        SetStyleBits(bits, m_placeObject->GetBoolProperty(name));
}

void CBaseControl::LoadTextAlignmentProperties()
{
    LoadStyleProperty("middle", StaticStyle::Middle);
    LoadStyleProperty("top", StaticStyle::Top);
    LoadStyleProperty("left", StaticStyle::Left);
    LoadStyleProperty("right", StaticStyle::Right);
    LoadStyleProperty("bottom", StaticStyle::Bottom);
    LoadStyleProperty("wordwrap", StaticStyle::WordWrap);
}

void CBaseControl::LoadProperty(std::string_view name, bool& value) const
{
    if (HasProperty(name))
        value = m_placeObject->GetBoolProperty(name);
}

void CBaseControl::LoadProperty(std::string_view name, int32_t& value) const
{
    if (HasProperty(name))
        value = m_placeObject->GetIntProperty(name);
}

void CBaseControl::LoadProperty(std::string_view name, float& value) const
{
    if (HasProperty(name))
        value = m_placeObject->GetFloatProperty(name);
}

} // namespace Engine::Controls
