#include "game/app/part_scroller.h"

#include "engine/sound/sound_part.h"
#include "game/app/blank_screen.h"

void CPartScroller::Start()
{
    m_scroller.Load("xml/scroller.xml");
    m_soundPart = m_app.GetSoundPart("credits");
    m_soundPart->Update(false);
    m_soundPart->PlayMusic("music");
}

void CPartScroller::Draw()
{
    ClearToBlack(m_app.GetGraphics());
    m_scroller.Draw();
}
