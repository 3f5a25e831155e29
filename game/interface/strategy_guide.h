#pragma once

#include "engine/core/referenced.h"
#include "game/interface/book_page.h"

#include <deque>

namespace Engine
{
class CLocaleManager;
}

class CPlaceFile;
class PlaceResourceHolder;

/// A text that leads to the page of that name.
struct StrategyGuideHyperlink
{
    Engine::CString target;
    Engine::CRectF area;
};

/// A thumbnail that opens a larger picture.
struct StrategyGuideFullsizeLink
{
    CPlaceObjectNode* target = nullptr;
    Engine::CRectF area;
};

class StrategyGuidePage : public BookPage
{
public:
    explicit StrategyGuidePage(std::string_view name) : m_name(name) {}

    const Engine::CString& GetName() const { return m_name; }
    void AddHyperlink(std::string_view text, const Engine::CRect& box, std::string_view target);
    void AddFullsizeLink(CPlaceObjectNode& target, const Engine::CRect& box);

    /// The first link whose area holds the point, edges included, or null.
    const StrategyGuideHyperlink* FindTextAreaAt(const Engine::CVector2& point) const;
    const StrategyGuideFullsizeLink* FindPictureAreaAt(const Engine::CVector2& point) const;

private:
    Engine::CString m_name;
    std::vector<StrategyGuideHyperlink> m_hyperlinks;
    std::vector<StrategyGuideFullsizeLink> m_fullsizeLinks;
};

/// The contents of the collector's edition's walkthrough: a page for each group of its place file's layer "hystory".
class StrategyGuidePages
{
public:
    StrategyGuidePages(Engine::CRefPointer<CPlaceFile> place, const Engine::CLocaleManager& locale);
    ~StrategyGuidePages();

    CPlaceFile& GetPlace() const { return *m_place; }

    /// Links are resolved through the holder. A faulty one, or a missing text, throws Engine::CException.
    void Fill(const PlaceResourceHolder& places);
    /// Null when there is a page of that name.
    StrategyGuidePage* AddPage(std::string_view name);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// -1 when there is none.
    int FindPage(std::string_view name) const;
    /// Null for an index outside the pages.
    const StrategyGuidePage* GetPage(int index) const;
    const StrategyGuidePage* GetCurrentPage() const { return GetPage(m_currentPage); }

    int GetCurrentPageIndex() const { return m_currentPage; }
    /// False, and no change, for an index outside the pages.
    bool TurnTo(int index);

    /// The guide opens by itself.
    bool openRequested = false;

private:
    void FillStrategyGuidePage(StrategyGuidePage& page, const CPlaceObjectNode& group,
                               const PlaceResourceHolder& places) const;

    Engine::CRefPointer<CPlaceFile> m_place;
    const Engine::CLocaleManager& m_locale;
    std::deque<StrategyGuidePage> m_pages;
    int m_currentPage = 0;
};
