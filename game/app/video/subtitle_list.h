#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/text_object.h"
#include "game/common/timeline.h"

#include <optional>

class IGameServices;

namespace Engine
{
class CXMLAttrList;
class CXMLNode;
} // namespace Engine

/// The film's subtitles, which fade and zoom in and out one after another, on the film's own clock.
class CSubtitleList
{
public:
    /// Reads the element's "text" children, if there is an element. `titleGlyphs` are those of the font "main_intro".
    /// Throws CException for a missing attribute, text or font.
    CSubtitleList(IGameServices& app, const Engine::CXMLNode* element, Engine::Graphics::CSprFile& titleGlyphs);

    /// `time` is the film's, in seconds.
    void Step(double time, double dt);
    /// `filmWidth` is that of the picture on the screen.
    void Draw(float filmWidth) const;

    /// Of the current subtitle.
    int GetIndex() const { return m_index; }
    float GetAlpha() const { return m_alpha.value; }

private:
    struct Effect
    {
        float seconds = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
    };

    struct CSubtitle
    {
        Engine::CString text;
        double start = 0.0;
        double end = 0.0;
        Engine::CRefPointer<Engine::Graphics::CFont> font;
        Engine::Graphics::TextFlags flags = 0;
        Engine::CString align;
        std::optional<Effect> zoomIn;
        std::optional<Effect> zoomOut;
        std::optional<Effect> fadeIn;
        std::optional<Effect> fadeOut;
    };

    /// A value that follows its tween until that has finished.
    struct Animated
    {
        float value = 0.0f;
        TweenRef tween{};

        void Follow();
    };

    static std::optional<Effect> ReadEffect(const Engine::CXMLAttrList& attributes, std::string_view name);
    CSubtitle ReadSubtitle(const Engine::CXMLAttrList& attributes, Engine::Graphics::CSprFile& titleGlyphs) const;
    void StartSubtitle(int index);
    void Play(Animated& target, const std::optional<Effect>& effect, double offset) const;
    Engine::CRectF Place(const CSubtitle& subtitle, Engine::Graphics::CTextObject& text, float filmWidth) const;

    IGameServices& m_app;
    std::vector<CSubtitle> m_subtitles;
    Engine::CRefPointer<CTimeline> m_timeline = Engine::MakeRef<CTimeline>(nullptr, 0.0);
    int m_index = 0;
    /// The current subtitle's time; null after the last.
    TweenRef m_span;
    bool m_leaving = false;
    Animated m_alpha;
    Animated m_scale;
};
