#include "game/chapter/location_list.h"

#include "engine/core/format.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/common/game_services.h"
#include "game/common/item_groups.h"
#include "sdk/place/place_resource_holder.h"

#include <charconv>

namespace
{

/// The digits that stand just before ".place".
std::optional<int> FileNumber(std::string_view name)
{
    const size_t end = name.rfind(".place");
    if (end == std::string_view::npos)
        return std::nullopt;
    const size_t begin = name.substr(0, end).find_last_not_of("0123456789") + 1;
    int number = 0;
    if (std::from_chars(name.data() + begin, name.data() + end, number).ec != std::errc())
        return std::nullopt;
    return number;
}

template <class Test>
int IndexWhere(const std::vector<CLocation*>& locations, Test test)
{
    const auto found = std::ranges::find_if(locations, test);
    return found == locations.end() ? -1 : static_cast<int>(found - locations.begin());
}

} // namespace

CLocationList::CLocationList(CPartGame& game) : CChapterComponent(game) {}

CLocationList::~CLocationList() = default;

void CLocationList::LoadLocation(int number, bool hiddenObjectScene)
{
    const ChapterResources& resources = m_game.GetResources();
    const Engine::CString path = Engine::FormatString("place/chapter%i/%s%i.place", m_game.GetChapterNumber() + 1,
                                                      hiddenObjectScene ? "ho" : "location", number);
    const Engine::CRefPointer<CPlaceFile> place = resources.placeHolder->Load(path, PlaceLoadMode::Deferred);
    place->GetDocument().FlagSpritesAndMeshes();
    place->AnimateScene(CPlaceFile::kAllSubScenes, -1.0);
    if (m_game.GetApplication().IsLowMemory())
        ItemGroups::EnableOnly(*place, resources.itemSprites);

    m_all.push_back(m_owned.emplace_back(std::make_unique<CLocation>(m_game, place, hiddenObjectScene)).get());
    if (!hiddenObjectScene)
        ++m_plainCount;
}

void CLocationList::LinkLocations()
{
    for (CLocation* location : m_all)
    {
        CLocation* under = FindLocationByPlace(location->GetBackgroundPlace());
        if (under && under != location)
            under->AddCloseUp(*location);
    }
    for (CLocation* location : m_all)
        location->PreloadSprites();
}

CLocation* CLocationList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_all[static_cast<size_t>(index)] : nullptr;
}

int CLocationList::GetLocationIndex(const CLocation* location) const
{
    return IndexWhere(m_all, [&](const CLocation* each) { return each == location; });
}

int CLocationList::FindLocationIndexByMapEntry(const CPlaceObjectNode* entry) const
{
    return IndexWhere(m_all, [&](const CLocation* each) { return each->settings.mapEntry == entry; });
}

CLocation* CLocationList::FindLocationByPlace(const CPlaceFile* place) const
{
    return GetAt(IndexWhere(m_all, [&](const CLocation* each) { return &each->GetPlace() == place; }));
}

CLocation* CLocationList::FindLocationByBlock(const LogicSDK::CLogicBlock* block) const
{
    return GetAt(IndexWhere(m_all, [&](const CLocation* each) { return block && each->GetLocationBlock() == block; }));
}

CLocation* CLocationList::GetLocationFromPlaceName(std::string_view name) const
{
    const Engine::CString folded = Engine::ToLower(name);
    const std::optional<int> number = FileNumber(folded);
    if (!number)
        return nullptr;
    if (folded.Find("location") >= 0)
        return *number < m_plainCount ? GetAt(*number) : nullptr;
    return *number >= 1 && *number <= GetCount() - m_plainCount ? GetAt(m_plainCount + *number - 1) : nullptr;
}

void CLocationList::FinishAllLocationScenes() const
{
    for (CLocation* location : m_all)
    {
        location->FinishScenes();
        location->RemoveScenes();
    }
}
