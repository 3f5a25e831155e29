#pragma once

#include "engine/geometry/matrix.h"

#include <string_view>
#include <vector>

namespace Engine
{
class CCustomPropertyList;
}

namespace PlaceSDK
{
class CPlaceObject;
}

class CPlaceObjectNode;

/// What a place file, its layers and its objects have in common.
class IPlaceNode
{
public:
    virtual Engine::CCustomPropertyList& GetProperties() const = 0;
    /// Maps the node's unit square into its parent's space.
    virtual Engine::CMatrix23 GetLocalMatrix() const { return {}; }
    /// Maps it into the space of the file.
    virtual Engine::CMatrix23 GetWorldMatrix() const { return {}; }

protected:
    ~IPlaceNode() = default;
};

/// A view of a layer's or a group's objects as their nodes, in drawing order: `for (CPlaceObjectNode& node : list)`.
class PlaceNodeList
{
public:
    using Objects = std::vector<PlaceSDK::CPlaceObject*>;

    class Iterator
    {
    public:
        explicit Iterator(Objects::const_iterator position) : m_position(position) {}

        CPlaceObjectNode& operator*() const;
        void operator++() { ++m_position; }
        bool operator==(const Iterator&) const = default;

    private:
        Objects::const_iterator m_position;
    };

    explicit PlaceNodeList(const Objects& objects) : m_objects(&objects) {}

    Iterator begin() const { return Iterator(m_objects->begin()); }
    Iterator end() const { return Iterator(m_objects->end()); }
    int GetCount() const { return static_cast<int>(m_objects->size()); }
    bool IsEmpty() const { return m_objects->empty(); }
    /// Throws Engine::CException for an index that names no object.
    CPlaceObjectNode& operator[](int index) const;
    /// The first of that name, ignoring case, or null.
    CPlaceObjectNode* Find(std::string_view name) const;

private:
    const Objects* m_objects;
};
