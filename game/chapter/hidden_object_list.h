#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

#include <cstdint>
#include <vector>

/// The list of objects to find in one location. It is empty unless a search has begun there.
/// Objects of one name form an entry. Only entries with an enabled object are shown; a "position" counts those.
class CHiddenObjectList : public CChapterComponent
{
public:
    struct Entry
    {
        /// It has an enabled object.
        bool IsShown() const { return CountEnabled() > 0; }
        int CountEnabled() const;
        int CountUnfound() const;

        Engine::CString name;
        /// Never empty.
        std::vector<CQuestObject*> objects;
        /// From 0 to 1; rises while all that is left of the entry is out of reach.
        float dim = 0;
    };

    /// A stroke is drawn from 0 to `kStrokeDrawn`; from there to `kStrokeMaximum` its entry fades out.
    static constexpr float kNoStroke = -1.0f;
    static constexpr float kStrokeDrawn = 1.0f;
    static constexpr float kStrokeMaximum = 2.0f;

    CHiddenObjectList(CPartGame& game, CLocation& location) : CChapterComponent(game), m_location(location) {}

    bool HasHiddenObjects() const { return !m_objects.empty(); }
    const std::vector<CQuestObject*>& GetObjects() const { return m_objects; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    bool IsPictureList() const { return m_pictureList; }
    /// The search was won.
    bool IsFinished() const { return m_finished; }
    /// The objects that the entry is shown to lack; 0 for a position that is not shown.
    int GetEntryCount(int position) const;
    /// `kNoStroke` for a position that is not shown.
    float GetStroke(int position) const;
    /// The seconds that the running search has taken.
    double GetListTime() const { return m_time; }

    // Beginning a search, in this order.
    void SetSearch(std::string_view name, CActionObjectBlockHandler* handler);
    void ClearHiddenObjectList();
    void AddHiddenObject(CQuestObject& object);
    /// Once the objects to find are enabled.
    void InitHiddenObjectList(bool pictureList);

    /// Advances the list's time, dims and strokes.
    void Update(double step);
    bool IsHiddenObjectListComplete() const;
    void LayoutPictureList();
    /// Counts the entry anew and starts its strike.
    void StrikeOutHiddenItem(int position);
    /// A list of words answers a find at the click; a picture list takes a picture off as its copy lands on it.
    void OnObjectFound(const CQuestObject& object);
    void OnObjectLanded(const CQuestObject& object);
    void CompleteFinishedEntries();
    void ResetStrokes();
    void OnHiddenObjectListWon();

    /// Of the running search.
    int32_t emptyClicks = 0;
    int32_t freezes = 0;
    int32_t hints = 0;

private:
    /// The list's fields lie among the location's in a saved game.
    friend class CLocation;

    std::vector<Entry*> GetShownEntries();
    void StrikeOutObject(const CQuestObject& object);
    void ResetStatistics();
    void UpdateStroke(size_t position, const Entry& entry, float advance);
    void SerializeSearch(Engine::CArchive& archive);
    void SerializeEntries(Engine::CArchive& archive);

    CLocation& m_location;
    Engine::CString m_searchName;
    CActionObjectBlockHandler* m_searchHandler = nullptr;
    std::vector<CQuestObject*> m_objects;
    std::vector<Entry> m_entries;
    /// Both by position. There are as many strokes as entries. A count is the number left when the entry was last
    /// struck or its stroke ran out.
    std::vector<int> m_counts;
    std::vector<float> m_strokes;
    double m_time = 0;
    bool m_pictureList = false;
    bool m_finished = false;
};
