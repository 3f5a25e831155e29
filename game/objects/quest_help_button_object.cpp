#include "game/objects/quest_help_button_object.h"

#include "engine/reflection/settings.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"

void CQuestHelpButtonObject::ReadBlock()
{
    m_helpText = m_game.GetText(GetBlockProperties().GetString("HelpTextID"));
}

void CQuestHelpButtonObject::OnClick(double, double)
{
    BalloonPlacement placement;
    if (location)
    {
        if (const std::optional<Engine::CRectF> frame = location->FindFrame())
            placement.point = Engine::CPoint::FromVector2(m_game.GetView().GetLocation().ToScreen(frame->Center()));
        PlayClickSound();
    }
    m_game.GetNotices().ShowMessageBalloon(m_helpText, placement);
}
