#include "game/chapter/message_line.h"

#include "engine/controls/base_control.h"
#include "engine/core/archive.h"
#include "engine/geometry/random.h"
#include "engine/locale/locale_manager.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/way_back.h"
#include "game/common/skip_wait_words.h"
#include "particles/glim_emitter_instance.h"

#include <algorithm>

using Engine::Controls::CBaseControl;

void CMessageLine::ShowMessage(std::string_view text)
{
    const Engine::CSettings& settings = m_game.GetSettings();
    m_game.GetHud().GetControl(HudControl::MessageLine).SetControlText(text);
    m_game.PlayGameSound("quest_fail");
    const Engine::CPoint offset(settings.GetInt("quest_fail_glim_delta_x"), settings.GetInt("quest_fail_glim_delta_y"));
    const Engine::CPoint center = m_game.GetHud().GetControlCenter(HudControl::MessageLine);
    m_game.GetEffects().CreateInGameEffect("quest_fail", (center + offset).ToVector2());
    m_shownFor = 0;
    m_readingTime = GetReadingTime(text);
    m_remaining = std::max(settings.GetFloat("message_max_show_time"), m_readingTime);
    LayoutBanner();
}

void CMessageLine::ChangeMessage(std::string_view text)
{
    const Engine::CSettings& settings = m_game.GetSettings();
    m_game.GetHud().GetControl(HudControl::MessageLine).SetControlText(text);
    // The new words are read from now on; a line that had come in full stays in full.
    m_shownFor = std::min(m_shownFor, settings.GetFloat("message_fade_in_time"));
    m_readingTime = GetReadingTime(text);
    m_remaining = std::max(settings.GetFloat("message_max_show_time"), m_readingTime);
    LayoutBanner();
}

void CMessageLine::RewordMessage(std::string_view text)
{
    m_game.GetHud().GetControl(HudControl::MessageLine).SetControlText(text);
    LayoutBanner();
}

bool CMessageLine::IsShowing(std::string_view text) const
{
    return IsShowing() && m_game.GetHud().GetControl(HudControl::MessageLine).GetText().AsView() == text;
}

// Beside the back button where the room has one, and it may have been laid out for another room: a change of room
// shows the new room's first remark before the button has settled.
void CMessageLine::LayoutBanner() const
{
    m_game.GetHud().LayoutMessageLine(m_game.GetWayBack().HasBackButton() && !m_game.GetLogicRunner().mapDisabled);
}

float CMessageLine::GetReadingTime(std::string_view text) const
{
    return ReadingTime(m_game.GetSettings(), text);
}

void CMessageLine::ShowIncorrectClickMessage()
{
    const Engine::CString text = PickRandomMessage("INCORRECT_CLICK_MESSAGE", m_lastIncorrectClick);
    if (!text.IsEmpty())
        ShowMessage(text);
}

Engine::CString CMessageLine::GetIncorrectUseMessage()
{
    return PickRandomMessage("INCORRECT_USE_MESSAGE", m_lastIncorrectUse);
}

Engine::CString CMessageLine::PickRandomMessage(std::string_view family, int32_t& lastIndex) const
{
    const auto idOf = [&](uint32_t index) { return Engine::FormatString("%s_%i", family, index); };
    uint32_t count = 0;
    while (m_game.GetApplication().GetLocaleManager().HasString(idOf(count + 1)))
        ++count;
    if (count == 0)
        return {};

    int32_t index = 1;
    if (count > 1)
    {
        do
            index = static_cast<int32_t>(Engine::CRandom::Instance().Next() % count) + 1;
        while (index == lastIndex);
    }
    lastIndex = index;
    return m_game.GetText(idOf(index));
}

void CMessageLine::Dismiss()
{
    m_remaining = std::min(m_remaining, 0.0f);
}

void CMessageLine::DismissOnceRead()
{
    m_remaining = std::min(m_remaining, std::max(m_readingTime - m_shownFor, 0.0f));
}

void CMessageLine::Clear()
{
    m_remaining = kGone;
    UpdateMessageLine(0);
}

float CMessageLine::GetAlpha() const
{
    const float fadeInTime = m_game.GetSettings().GetFloat("message_fade_in_time");
    const float fadingIn = fadeInTime > 0 ? std::min(m_shownFor / fadeInTime, 1.0f) : 1.0f;
    const float fadingOut = m_remaining < 0 ? m_remaining - kGone : 1.0f;
    return std::min(fadingIn, fadingOut);
}

void CMessageLine::UpdateMessageLine(double step)
{
    constexpr float kLongestShowTime = 100.0f;
    m_remaining = std::clamp(static_cast<float>(m_remaining - step), kGone, kLongestShowTime);
    m_shownFor = std::clamp(static_cast<float>(m_shownFor + step), 0.0f, kLongestShowTime);

    LayoutBanner();
    const float alpha = GetAlpha();
    for (const HudControl id : {HudControl::MessageLine, HudControl::MessageFrame})
    {
        CBaseControl& control = m_game.GetHud().GetControl(id);
        control.SetColor({1, 1, 1, alpha});
        control.SetVisible(alpha != 0);
    }
}

void CMessageLine::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(m_lastIncorrectUse, m_lastIncorrectClick);
}
