#include "game/app/credits_scroller.h"

#include "engine/core/format.h"
#include "engine/core/xml_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text_object.h"
#include "game/common/game_services.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
constexpr double kPixelsPerSecond = 50.0;
/// By their numbers in the document. A text of any other number has no font: it takes no room and is not drawn.
constexpr std::string_view kFontNames[] = {"large", "medium-green", "medium"};

/// The document's numbers are read leniently: what is missing or no number is 0.
int ReadInt(const CXMLAttrList& attributes, std::string_view name)
{
    return std::atoi(attributes.GetValueOrEmpty(name).c_str());
}
} // namespace

void CreditsScroller::Load(std::string_view path)
{
    for (const std::string_view name : kFontNames)
        m_fonts.push_back(m_app.CreateFont(name));
    m_spriteHolder = MakeRef<SprResourceHolder>(m_app.GetGraphics());

    CXMLFile document;
    const std::vector<CXMLNode>& lists = document.Load(path).GetChildren();
    if (!lists.empty())
        for (const CXMLNode& element : lists.front().GetChildren())
            m_items.push_back(ReadItem(element.GetAttributes()));
    Update(0.0);
}

CreditsScroller::CreditsItem CreditsScroller::ReadItem(const CXMLAttrList& attributes)
{
    CreditsItem item;
    const CString type = attributes.GetValueOrEmpty("type");
    if (type == "text")
    {
        item.text = m_app.GetString(FormatString("SCROLLER_%i", ReadInt(attributes, "text_id")));
        if (const int font = ReadInt(attributes, "font"); font >= 0 && static_cast<size_t>(font) < m_fonts.size())
            item.font = m_fonts[static_cast<size_t>(font)];
        CTextObject ruler(m_app.GetGraphics());
        ruler.SetFont(item.font);
        const auto width = static_cast<float>(m_app.GetGraphics().GetWidth());
        item.height = FloatToInt(ruler.MeasureText(item.text.AsView(), width, TextFlag::Center).y);
    }
    else if (type == "space")
        item.height = ReadInt(attributes, "height");
    else if (type == "pic")
    {
        const auto file = m_spriteHolder->Load(attributes.GetValueOrEmpty("spr"));
        item.sprite = file->NewDrawParams(attributes.GetValueOrEmpty("file"));
        if (const CXMLAttr* fps = attributes.TryGet("fps"))
            fps->TryGetFloatValue(item.frameRate);
    }
    return item;
}

void CreditsScroller::Update(double dt)
{
    m_clock += dt;
    m_alpha = ClampUnit(m_alpha + static_cast<float>(dt));

    // The width it is: on the usual screens that starts the column a little below the middle.
    auto y = static_cast<float>(m_app.GetGraphics().GetWidth() / 2 - m_clock * kPixelsPerSecond);
    for (CreditsItem& item : m_items)
    {
        item.y = y;
        y += static_cast<float>(item.height);
        if (item.sprite)
            item.sprite->SetFrameWrapped(FloatToInt(m_clock * item.frameRate));
    }
    m_done = m_items.empty() || m_items.back().y + static_cast<float>(m_items.back().height / 2) < 0.0f;
}

void CreditsScroller::Draw() const
{
    for (const CreditsItem& item : m_items)
        DrawItem(item);
}

void CreditsScroller::DrawItem(const CreditsItem& item) const
{
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    const float top = item.y - static_cast<float>(item.height) / 2;
    const float bottom = item.y + static_cast<float>(item.height) / 2;
    if (bottom < 0.0f || top > screen.y)
        return;

    if (item.sprite)
        item.sprite->DrawNowFromRecord(screen.x / 2, item.y);
    if (item.font)
    {
        CTextObject text(m_app.GetGraphics());
        text.SetFont(item.font);
        text.color = PackedWhiteWithAlpha(m_alpha);
        text.LayoutInRect(item.text.AsView(), 0, top, screen.x, bottom, TextFlag::Center | TextFlag::VCenter,
                          DrawFlag::Smooth);
    }
}
