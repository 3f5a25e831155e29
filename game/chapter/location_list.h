#pragma once

#include "game/chapter/chapter_component.h"

#include <memory>
#include <string_view>
#include <vector>

/// Owns the chapter's locations: location 0, which only holds items, the numbered ones, then the hidden-object scenes.
class CLocationList : public CChapterComponent
{
public:
    /// Where a fresh chapter begins.
    static constexpr int kStartIndex = 1;

    explicit CLocationList(CPartGame& game);
    ~CLocationList();

    /// In the order of the list.
    void LoadLocation(int number, bool hiddenObjectScene);
    /// Ties close-ups to the locations under them, once the location blocks are bound.
    void LinkLocations();

    const std::vector<CLocation*>& GetAll() const { return m_all; }
    int GetCount() const { return static_cast<int>(m_all.size()); }
    /// Null for an index outside the list.
    CLocation* GetAt(int index) const;

    /// These give null or -1 when there is none.
    int GetLocationIndex(const CLocation* location) const;
    int FindLocationIndexByMapEntry(const CPlaceObjectNode* entry) const;
    CLocation* FindLocationByPlace(const CPlaceFile* place) const;
    CLocation* FindLocationByBlock(const LogicSDK::CLogicBlock* block) const;
    /// By the number at the end of a place file's name.
    CLocation* GetLocationFromPlaceName(std::string_view name) const;

    /// Cuts every scene that plays once short, with its end applied.
    void FinishAllLocationScenes() const;

private:
    std::vector<std::unique_ptr<CLocation>> m_owned;
    std::vector<CLocation*> m_all;
    int m_plainCount = 0;
};
