#pragma once

#include "engine/controls/dialog.h"

class CPlaceLayerNode;

namespace Engine
{
class CLocaleManager;
}

namespace Engine::Controls
{

/// Builds controls from place objects. An object names its control class in the property "class" (the full registered
/// name) and may have "id", "text_id", "text" and "clone"; the control reads the rest itself.
/// Failures throw CException; controls made before one stay attached to their parents.
class CControlsBuilder
{
public:
    explicit CControlsBuilder(CControlsManager& manager);

    /// Needed for "text_id" only. Not owned.
    void SetLocaleManager(const CLocaleManager* locale) { m_locale = locale; }

    /// Builds a layer: its first object is the root, which must be a dialog, and all others are the root's children.
    /// The root goes under `parent`, as a rule the desktop, and is placed relative to `reference` if one is given.
    CRefPointer<CDialog> CreateControl(CBaseControl* parent, CPlaceLayerNode& layer,
                                       const CPlaceObjectNode* reference = nullptr);
    CRefPointer<CBaseControl> CreateControlFromPlaceObject(CPlaceObjectNode& object, const CPlaceObjectNode* reference,
                                                           CBaseControl* parent);

private:
    CString ReadText(const CPlaceObjectNode& object) const;
    void CreateChildren(CPlaceObjectNode& object, const CPlaceObjectNode& rootObject, CDialog& root);

    CControlsManager& m_manager;
    const CLocaleManager* m_locale = nullptr;
};

} // namespace Engine::Controls
