#include "game/puzzles/quest_mirror_object.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location_change.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

namespace
{
constexpr float kFadeSeconds = 0.25f;
}

CQuestMirrorObject::CQuestMirrorObject(CPartGame* game) : CQuestObject(game)
{
    settings.cursorType = CursorKind::Finger;
}

void CQuestMirrorObject::ReadBlock()
{
    // A mirror that is no sprite has one position, as a sprite without frames does.
    CPlaceObjectNode& node = GetPlaceObject();
    m_positionCount = node.IsSprite() ? std::max(node.AsSpriteObject().GetFrameCount(), 1) : 1;
    m_answer = GetBlockProperties().GetInt("MirrorAnswer");
}

void CQuestMirrorObject::Serialize(CArchive& archive)
{
    CQuestObject::Serialize(archive);
    archive.Serialize(m_position, m_dark, m_lit);
    if (m_position < 0 || m_position >= m_positionCount)
        throw CException("Mirror '%s' has no position %d", GetBlockName(), m_position);
}

void CQuestMirrorObject::FindBeams()
{
    for (int number = 1; number <= m_positionCount; ++number)
        m_beams.push_back(m_game.GetQuestObjects().FindQuestObjectByPlaceObject(GetPlaceObjectFromSetting(
            FormatString("CustomParamObj%i", number), GetBlockProperties(), *m_game.GetResources().placeHolder)));
    if (m_lit && enabled)
        FadeBeam(m_position, true);
}

void CQuestMirrorObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    if (m_beams.empty())
        FindBeams();
    if (!inCurrentLocation || m_game.GetLocationChange().IsLocationTransitionRunning())
        return;
    if (!m_lit)
        FadeOutBeams();
    if (std::exchange(m_disabledSeen, !enabled) && enabled)
        Refresh();
}

void CQuestMirrorObject::OnClick(double, double)
{
    FadeBeam(m_position, false);
    m_position = (m_position + 1) % m_positionCount;
    m_game.GetResources().chapterSounds->PlayFX("cabinet_mirror");
    if (m_lit)
        FadeBeam(m_position, true);
    Refresh();
}

void CQuestMirrorObject::SetLit(bool lit)
{
    m_lit = lit;
    if (lit)
        m_dark = false;
}

void CQuestMirrorObject::Refresh()
{
    if (!m_lit)
    {
        FadeOutBeams();
    }
    else if (enabled)
    {
        FadeBeam(m_position, true);
        NotifyLocationLogicObject(m_game, MirrorObjectEvent(*this, StandsRight()));
    }
}

void CQuestMirrorObject::FadeOutBeams()
{
    if (!std::exchange(m_dark, true))
        for (int position = 0; position < m_positionCount; ++position)
            FadeBeam(position, false);
}

void CQuestMirrorObject::FadeBeam(int position, bool show) const
{
    CQuestObject* beam = m_beams.empty() ? nullptr : m_beams[position];
    if (!beam || (!show && !beam->IsVisible()))
        return;
    m_game.GetLogicTasks().RemoveTimedTask(*beam);
    m_game.GetLogicTasks().AddFadeTask(*beam, show ? FadeDirection::In : FadeDirection::Out, kFadeSeconds);
}

void CQuestMirrorObject::Draw(float alpha, Graphics::CDrawList& list)
{
    CPlaceObjectNode& node = GetPlaceObject();
    if (node.IsSprite())
        node.AsSpriteObject().SetFrame(m_position);
    node.Draw(list, 0, 0, false, alpha);
}
