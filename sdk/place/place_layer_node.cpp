#include "sdk/place/place_layer_node.h"

#include "engine/core/log.h"
#include "sdk/place/place_file.h"

CPlaceObjectNode& CPlaceLayerNode::GetObject(std::string_view name) const
{
    CPlaceObjectNode* node = FindObject(name);
    if (!node)
        Engine::LogAndThrow("Can't find object '%s' in place layer '%s' in place file '%s'", name, GetName(),
                            m_file.GetName());
    return *node;
}

int CPlaceLayerNode::IndexOf(const CPlaceObjectNode& node) const
{
    const auto& objects = m_layer.GetObjects();
    const auto found = std::ranges::find(objects, &node.GetObject());
    return found != objects.end() ? static_cast<int>(found - objects.begin()) : -1;
}
