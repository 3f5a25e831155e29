#include "game/objects/quest_help_button_object.h"

#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

void CQuestHelpButtonObject::ReadBlock()
{
    m_helpText = m_game.GetText(GetBlockProperties().GetString("HelpTextID"));
}

void CQuestHelpButtonObject::OnClick(double, double)
{
    BalloonPlacement placement;
    if (location)
    {
        const Engine::CVector2 center = location->GetPlace().GetLayer("bg").GetObject("rect").GetBounds().Center();
        placement.point = Engine::CPoint::FromVector2(m_game.GetView().GetLocation().ToScreen(center));
        PlayClickSound();
    }
    m_game.GetNotices().ShowMessageBalloon(m_helpText, placement);
}
