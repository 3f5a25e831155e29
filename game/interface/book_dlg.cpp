#include "game/interface/book_dlg.h"

#include "engine/controls/draw_context.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"

using namespace Engine::Graphics;

CBookDlg::CBookDlg() = default;
CBookDlg::~CBookDlg() = default;

void CBookDlg::SetNumberFont(CFont* font)
{
    m_numberFont = font;
}

void CBookDlg::SetShownPages(std::initializer_list<const BookPage*> pages)
{
    m_shownPages = {};
    for (const BookPage* page : pages)
    {
        if (!page)
            continue;
        m_shownPages.objects.insert(m_shownPages.objects.end(), page->objects.begin(), page->objects.end());
        m_shownPages.texts.insert(m_shownPages.texts.end(), page->texts.begin(), page->texts.end());
    }
}

void CBookDlg::SetNumber(int32_t labelID, std::string_view text)
{
    if (CBaseControl* label = FindChildByID(labelID))
    {
        label->SetFont(m_numberFont.Get());
        label->SetControlText(text);
    }
}

void CBookDlg::Draw(Engine::Controls::CControlsDrawContext& context)
{
    CCommandDlg::Draw(context);
    context.Flush();

    CGraphics& graphics = context.GetGraphics();
    const ScopedTransform fading(graphics, GetFadedView(graphics.GetTransform2D().matrix));
    const Engine::CVector2 origin = GetMovedOffset().ToVector2();
    CDrawList list(graphics);
    list.sortByTexture = false;
    context.EnableBlend();
    for (CPlaceObjectNode* object : m_shownPages.objects)
        object->GetPlaceFile().DrawObjectTree(*object, list, origin.x, origin.y, GetAlpha());

    CTextObject text(list);
    text.SetFont(GetFont());
    text.color = Engine::PackedWhiteWithAlpha(GetAlpha());
    for (const auto& [words, box] : m_shownPages.texts)
        text.Layout(words, origin + box.TopLeft().ToVector2(), box.Size().ToVector2(), {1, 1},
                    TextFlag::Center | TextFlag::VCenter | TextFlag::WordWrap, DrawFlag::AlphaBlend);
    DrawOverPages(list);
    list.Flush();
}
