#include "game/interface/strategy_guide.h"

#include "sdk/place/place_file.h"
#include "sdk/place/setting_references.h"

#include <algorithm>

namespace
{
template <class Link>
const Link* FindLinkAt(const std::vector<Link>& links, const Engine::CVector2& point)
{
    const auto found = std::ranges::find_if(links, [&](const Link& link) { return link.area.Contains(point); });
    return found == links.end() ? nullptr : &*found;
}

CPlaceObjectNode* FindTarget(const CPlaceObjectNode& object, std::string_view property,
                             const PlaceResourceHolder& places)
{
    return object.HasProperty(property) ? GetPlaceObjectFromSetting(property, object.GetProperties(), places) : nullptr;
}
} // namespace

void StrategyGuidePage::AddHyperlink(std::string_view text, const Engine::CRect& box, std::string_view target)
{
    AddText(text, box);
    m_hyperlinks.push_back({Engine::CString(target), box.ToRectF()});
}

void StrategyGuidePage::AddFullsizeLink(CPlaceObjectNode& target, const Engine::CRect& box)
{
    m_fullsizeLinks.push_back({&target, box.ToRectF()});
}

const StrategyGuideHyperlink* StrategyGuidePage::FindTextAreaAt(const Engine::CVector2& point) const
{
    return FindLinkAt(m_hyperlinks, point);
}

const StrategyGuideFullsizeLink* StrategyGuidePage::FindPictureAreaAt(const Engine::CVector2& point) const
{
    return FindLinkAt(m_fullsizeLinks, point);
}

StrategyGuidePages::StrategyGuidePages(Engine::CRefPointer<CPlaceFile> place, const Engine::CLocaleManager& locale)
    : m_place(std::move(place)), m_locale(locale)
{
}

StrategyGuidePages::~StrategyGuidePages() = default;

void StrategyGuidePages::Fill(const PlaceResourceHolder& places)
{
    for (const CPlaceObjectNode& group : m_place->GetLayer("hystory").GetObjects())
    {
        if (StrategyGuidePage* page = AddPage(group.GetName()))
            FillStrategyGuidePage(*page, group, places);
    }
}

void StrategyGuidePages::FillStrategyGuidePage(StrategyGuidePage& page, const CPlaceObjectNode& group,
                                               const PlaceResourceHolder& places) const
{
    for (CPlaceObjectNode& child : group.GetChildren())
    {
        const Engine::CRect box = child.GetPixelRect();
        const Engine::CString* text = FindBookText(child, m_locale);
        if (!text)
        {
            if (CPlaceObjectNode* picture = FindTarget(child, "FullsizeObject", places))
                page.AddFullsizeLink(*picture, box);
            page.objects.push_back(&child);
        }
        else if (const CPlaceObjectNode* target = FindTarget(child, "Hyperlink", places))
        {
            page.AddHyperlink(*text, box, target->GetName());
        }
        else
        {
            page.AddText(*text, box);
        }
    }
}

StrategyGuidePage* StrategyGuidePages::AddPage(std::string_view name)
{
    return FindPage(name) < 0 ? &m_pages.emplace_back(name) : nullptr;
}

int StrategyGuidePages::FindPage(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_pages, [&](const auto& page) { return page.GetName() == name; });
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

const StrategyGuidePage* StrategyGuidePages::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? &m_pages[index] : nullptr;
}

bool StrategyGuidePages::TurnTo(int index)
{
    if (!GetPage(index))
        return false;
    m_currentPage = index;
    return true;
}
