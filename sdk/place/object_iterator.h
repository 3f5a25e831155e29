#pragma once

namespace PlaceSDK
{

class CPlaceDocument;
class CPlaceLayer;
class CPlaceObject;

/// Walks objects depth first, a group before its children:
///
///     for (CPlaceObjectIterator it(document); it.Next();)
///         Use(it.GetCurrent());
class CPlaceObjectIterator
{
public:
    /// Over every layer.
    explicit CPlaceObjectIterator(const CPlaceDocument& document) : m_document(&document) {}
    /// Over one layer.
    explicit CPlaceObjectIterator(const CPlaceLayer& layer);

    /// False when the walk is over.
    bool Next();
    CPlaceObject& GetCurrent() const { return *m_current; }

    void SetDescend(bool descend) { m_descend = descend; }
    void SetEnterClosedGroups(bool enter) { m_enterClosedGroups = enter; }
    /// Ends the walk after this object and everything below it.
    void SetStopObject(const CPlaceObject* object) { m_stopObject = object; }

private:
    bool EnterCurrent();
    bool NextSibling();
    bool NextInLayers();

    const CPlaceDocument* m_document;
    CPlaceObject* m_current = nullptr;
    const CPlaceObject* m_stopObject = nullptr;
    int m_layerIndex = 0;
    int m_objectIndex = -1;
    /// Of the current object within its group.
    int m_childIndex = -1;
    bool m_stayInLayer = false;
    bool m_descend = true;
    bool m_enterClosedGroups = true;
    bool m_finished = false;
};

} // namespace PlaceSDK
