#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/spr_file_manager.h"

class IGameServices;

namespace Engine
{
class CXMLAttrList;
}

/// A centred column of texts, pictures and gaps that rises until its last item has left the screen.
class CreditsScroller
{
public:
    explicit CreditsScroller(IGameServices& app) : m_app(app) {}

    /// Throws CException for an unreadable document and for a text or a picture that is missing.
    void Load(std::string_view path);
    void Update(double dt);
    void Draw() const;
    bool IsDone() const { return m_done; }

private:
    /// A text has a font, a picture a sprite, and a gap neither.
    struct CreditsItem
    {
        int height = 10;
        /// Its centre on the screen.
        float y = 0.0f;
        Engine::CRefPointer<Engine::Graphics::CFont> font;
        Engine::CString text;
        std::unique_ptr<Engine::Graphics::CDrawParams> sprite;
        float frameRate = 0.0f;
    };

    CreditsItem ReadItem(const Engine::CXMLAttrList& attributes);
    void DrawItem(const CreditsItem& item) const;

    IGameServices& m_app;
    std::vector<Engine::CRefPointer<Engine::Graphics::CFont>> m_fonts;
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    std::vector<CreditsItem> m_items;
    /// In seconds; the column starts part of the way up.
    double m_clock = 2.5;
    float m_alpha = 0.0f;
    bool m_done = false;
};
