#include "game/app/video/subtitle_list.h"

#include "engine/core/xml_file.h"
#include "engine/graphics/graphics.h"
#include "engine/locale/locale_manager.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
constexpr std::string_view kTitleFont = "main_intro";
/// The length of the usual fades, and how long before its end any subtitle starts to go.
constexpr float kFadeSeconds = 0.5f;
constexpr float kMargin = 20.0f;
} // namespace

CSubtitleList::CSubtitleList(IGameServices& app, const CXMLNode* element, CSprFile& titleGlyphs) : m_app(app)
{
    if (element)
        for (const CXMLNode* text : element->FindChildren("text"))
            m_subtitles.push_back(ReadSubtitle(text->GetAttributes(), titleGlyphs));
    if (!m_subtitles.empty())
        StartSubtitle(0);
}

std::optional<CSubtitleList::Effect> CSubtitleList::ReadEffect(const CXMLAttrList& attributes, std::string_view name)
{
    if (attributes.Get(name).GetIntValue() == 0)
        return std::nullopt;
    const auto read = [&](const char* suffix) { return attributes.Get(CString(name) + suffix).GetFloatValue(); };
    return Effect{read("_time"), read("_from"), read("_to")};
}

CSubtitleList::CSubtitle CSubtitleList::ReadSubtitle(const CXMLAttrList& attributes, CSprFile& titleGlyphs) const
{
    const CString& font = attributes.Get("font").GetValue();
    const bool title = font == kTitleFont;
    return {
        .text = m_app.GetString(attributes.Get("text_id").GetValue()),
        .start = attributes.Get("start_time").GetFloatValue(),
        .end = attributes.Get("end_time").GetFloatValue(),
        .font = m_app.GetGraphics().CreateFont(title ? titleGlyphs : m_app.GetFontSprites(),
                                               m_app.GetLocaleManager().FindFont(font)),
        .flags = TextFlag::Center | TextFlag::VCenter | (title ? TextFlag::None : TextFlag::WordWrap),
        .align = attributes.Get("align").GetValue(),
        .zoomIn = ReadEffect(attributes, "zoom_in"),
        .zoomOut = ReadEffect(attributes, "zoom_out"),
        .fadeIn = ReadEffect(attributes, "fade_in").value_or(Effect{kFadeSeconds, 0.0f, 1.0f}),
        .fadeOut = ReadEffect(attributes, "fade_out").value_or(Effect{kFadeSeconds, 1.0f, 0.0f}),
    };
}

void CSubtitleList::StartSubtitle(int index)
{
    m_index = index;
    m_leaving = false;
    m_alpha = {0.0f};
    m_scale = {1.0f};

    const CSubtitle& subtitle = m_subtitles[index];
    const double offset = subtitle.start - m_timeline->GetCurrentTime();
    m_span = MakeTween(m_timeline, 0.0f, 1.0f, offset, subtitle.end - subtitle.start, 1, 1);
    Play(m_alpha, subtitle.fadeIn, offset);
    Play(m_scale, subtitle.zoomIn, offset);
    // A tween learns the time from an update.
    m_timeline->Update(m_timeline->GetCurrentTime(), 0.0);
}

void CSubtitleList::Play(Animated& target, const std::optional<Effect>& effect, double offset) const
{
    if (effect)
        target.tween = MakeTween(m_timeline, effect->from, effect->to, offset, effect->seconds, 1, 1);
}

void CSubtitleList::Animated::Follow()
{
    if (!tween)
        return;
    value = tween->GetValue();
    if (tween->IsFinished())
        tween.Reset();
}

void CSubtitleList::Step(double time, double dt)
{
    m_timeline->Update(time, dt);
    if (m_span && !m_leaving && !m_alpha.tween && m_span->GetElapsed() >= m_span->GetDuration() - kFadeSeconds)
    {
        m_leaving = true;
        Play(m_alpha, m_subtitles[m_index].fadeOut, 0.0);
        Play(m_scale, m_subtitles[m_index].zoomOut, 0.0);
    }
    if (m_span && m_span->IsFinished())
    {
        m_span.Reset();
        if (m_index + 1 < std::ssize(m_subtitles))
            StartSubtitle(m_index + 1);
    }
    m_alpha.Follow();
    m_scale.Follow();
}

CRectF CSubtitleList::Place(const CSubtitle& subtitle, CTextObject& text, float filmWidth) const
{
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    const float width = filmWidth - 2 * kMargin;
    const float height = text.MeasureText(subtitle.text.AsView(), width, subtitle.flags).y;

    CVector2 corner{0, 0};
    if (subtitle.align == "bottom")
        corner = {(screen.x - width) / 2, screen.y - 2 * height - kMargin};
    else if (subtitle.align == "center")
        corner = {(screen.x - width) / 2, (screen.y - height) / 2 - kMargin};
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

void CSubtitleList::Draw(float filmWidth) const
{
    if (m_subtitles.empty())
        return;
    const CSubtitle& subtitle = m_subtitles[m_index];
    CTextObject text(m_app.GetGraphics());
    text.SetFont(subtitle.font);
    text.color = PackedWhiteWithAlpha(m_alpha.value);

    const CRectF box = Place(subtitle, text, filmWidth);
    const float scale = m_scale.value;
    const CVector2 shift = CVector2{box.left + box.right, box.top + box.bottom} * ((1.0f - scale) / 2);
    const ScopedTransform zoomed(m_app.GetGraphics(), CMatrix23{scale, 0, shift.x, 0, scale, shift.y});
    text.LayoutInRect(subtitle.text.AsView(), box.left, box.top, box.right, box.bottom, subtitle.flags,
                      DrawFlag::Smooth);
    text.GetDrawList().Flush();
}
