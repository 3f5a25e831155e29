#include "game/interface/inventory_tip.h"

#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/common/game_services.h"
#include "game/interface/quest_inventory_hint.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"

using namespace Engine::Graphics;

CInventoryTip::CInventoryTip(CPartGame& game) : CChapterComponent(game) {}

CInventoryTip::~CInventoryTip() = default;

void CInventoryTip::Load()
{
    const ChapterResources& resources = m_game.GetResources();
    m_hint = std::make_unique<CQuestInventoryHint>(m_game.GetGraphics(),
                                                   resources.places.game->GetLayer("QuestInventoryHint"));
    m_hint->Setup(*resources.sprites.game, resources.fonts.smallWhite, TextFlag::Center | TextFlag::VCenter,
                  TipTail::None);
    const Engine::CSettings& tuning = m_game.GetSettings();
    m_delay = tuning.GetFloat("quest_hint_start_time");
    // Required of the tuning all the same, though the tip follows the cursor without it.
    static_cast<void>(tuning.GetFloat("quest_hint_offset"));
    m_hint->SetFadeTime(tuning.GetFloat("quest_hint_fade_time"));
    m_timer = m_delay;
    m_hint->Hide();
}

bool CInventoryTip::IsAllowed() const
{
    const CMapScreen& map = m_game.GetMapScreen();
    return (!map.IsOpen() || map.IsClosing()) && !m_game.GetCharacterDialog().GetDialog();
}

bool CInventoryTip::Hover(bool overCell, const CQuestObject* object, double step)
{
    // The balloon covers the tip but leaves its timer alone, so that the tip is back as soon as the balloon goes.
    if (m_game.GetNotices().GetMessageBalloon())
    {
        Hide();
        return false;
    }
    if (m_hint->IsHiding())
    {
        m_timer = m_delay;
        Hide();
        return false;
    }
    if (!overCell)
    {
        Hide();
        return false;
    }
    if (!object)
        return false;

    if (object != m_object)
    {
        m_timer = m_delay;
        Hide();
        if (m_hint->IsHidden())
            m_object = object;
        return true;
    }

    m_timer -= static_cast<float>(step);
    if (m_timer <= 0 && IsAllowed() && !m_hint->IsShown())
        Open(*object);
    const Engine::CPoint mouse = m_game.GetApplication().GetMouse().GetPosition();
    m_hint->Relayout();
    m_hint->Fit();
    m_hint->PlaceAt(mouse.x, mouse.y);
    return true;
}

void CInventoryTip::Open(const CQuestObject& object)
{
    m_timer = m_delay;
    m_hint->SetText(object.GetLocalizedName());
    m_hint->Show();
}

void CInventoryTip::Hide()
{
    if (!m_hint)
        return;
    if (m_hint->IsShown())
        m_hint->Hide();
    if (m_hint->IsHidden())
        m_hint->SetVisible(false);
}

void CInventoryTip::UpdateFade(double time, double step)
{
    m_hint->UpdateFade(time, step);
}
