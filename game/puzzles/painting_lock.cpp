#include "game/puzzles/painting_lock.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_skip_button_object.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

using Kind = CPaintingPart::Kind;
constexpr int kNoColor = CPaintingPart::kNoColor;

constexpr int kSymbols = 4;
constexpr std::string_view kStencilPrefix = "sign_";
/// Two colours mix into the colour whose index is their sum, if it is one of these.
constexpr int64_t kMixtures[] = {5, 6, 10, 12};

/// From the cursor to the bottom left corner of the brush; and the brush's size over the offset of its tip.
constexpr CVector2 kBrushOffset(-40, 20);
constexpr CVector2 kTipDivisors(2.9f, 4.8f);

CPaintingPart MakePart(CPlaceObjectNode& object)
{
    if (object.GetName() == "Glass")
        return {object, Kind::Glass};
    if (object.GetName() == "Palette")
        return {object, Kind::Palette, CPaintingPart::kBlank};
    if (object.GetName() == "Drop")
        return {object, Kind::Drop};
    if (object.HasProperty("CompositeColor"))
        return {object, Kind::Pot, object.GetIntProperty("CompositeColor")};
    return {object, Kind::Other};
}

} // namespace

void CQuestLogicObjectChapter3Painting::Start(CActionObjectBlockHandler&)
{
    m_brushTip = &GetLayer("@Brush").GetObject("Palette2");
    m_brush = &GetLayer("@Brush").GetObject("Palette");
    TakeSymbolAway();
    for (CPlaceObjectNode& object : GetLayer("@parts").GetObjects())
        m_parts.push_back(MakePart(object));
    for (const CPlaceObjectNode& object : GetLayer("@colors").GetObjects())
        if (object.HasProperty("Color"))
            m_colors.emplace(object.GetIntProperty("Color"), object.GetObject().GetColor().ToRGBA());
    FindCountPlate();
}

void CQuestLogicObjectChapter3Painting::Serialize(CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    archive.Serialize(m_finishedSymbols);
    // A game saved with every card done, yet unsolved, goes on as solved.
    if (archive.IsReading() && m_finishedSymbols >= kSymbols)
        SetSolved();
}

uint32_t CQuestLogicObjectChapter3Painting::GetColor(int index) const
{
    const auto found = m_colors.find(index);
    return found == m_colors.end() ? kPackedWhite : found->second;
}

bool CQuestLogicObjectChapter3Painting::Update(double time, double step)
{
    CQuestLogicObject::Update(time, step);
    m_time = time;
    bool clickUsed = false;
    if (!IsSolved())
    {
        m_tipShown = IsTipOnCanvas();
        if (IsClicked())
            clickUsed = HandleClick(time, step);
    }
    for (auto* parts : {&m_parts, &m_symbol})
        for (CPaintingPart& part : *parts)
            part.Update(time, step);

    if (IsSymbolPainted())
        PutSymbolBy();
    return clickUsed;
}

bool CQuestLogicObjectChapter3Painting::HandleClick(double time, double step)
{
    const CPoint cursor = CPoint::FromVector2(GetCursor());
    // A press with a thing from the panel in hand is that thing's: the canvas takes a stencil, and the story answers
    // any other use. It loads no brush, mixes no paint and lays none, also in the steps after a stencil went down.
    // A hint's press comes after the hand was read, so what is held now counts as well.
    CQuestObject* selected = m_game.GetInventoryPanel().GetSelected();
    if (selected || m_game.GetStepState().carriedAtPress)
    {
        const auto drop = std::ranges::find_if(
            m_parts, [&](const CPaintingPart& part) { return part.kind == Kind::Drop && part.Contains(cursor); });
        return selected && !(drop != m_parts.end() && DropStencil(*selected)) && AnswerThingOnEasel(cursor, time, step);
    }
    for (CPaintingPart& part : m_parts)
    {
        if (!part.Contains(cursor))
            continue;
        if (part.kind == Kind::Glass)
            CleanPalette(time);
        else if (part.kind == Kind::Palette && m_game.GetApplication().IsLastStep())
            ClickPalette(part, time);
        else if (part.kind == Kind::Pot)
            ClickPot(part);
        else
            continue;
        AnswerClick();
    }

    // A card that is done, and so counted, takes no more paint.
    const auto field = std::ranges::find_if(m_symbol, [&](const CPaintingPart& part) { return part.Contains(cursor); });
    if (field == m_symbol.end() || IsSymbolDone())
        return false;
    AnswerClick();
    m_game.GetResources().chapterSounds->PlayFX("hall_paint");
    // A paint as red as the flush hides it: the words say the miss on any colour.
    if (field->Paint(m_brushColor, m_brushColorIndex, time))
        SayMiss();
    else if (field->HasTargetColor())
        TakeBackMiss();
    // A card that is done is never handed back as its stencil: the stencils beside it close up now, while the eye is
    // on the canvas, not as the card flies off, when the player may be aiming at the next of them.
    if (IsSymbolDone())
        m_game.GetInventoryPanel().RemoveObject(*m_stencil);
    return false;
}

bool CQuestLogicObjectChapter3Painting::DropStencil(CQuestObject& stencil)
{
    const std::string_view name = stencil.GetPlaceObject().GetName();
    if (!name.starts_with(kStencilPrefix))
        return false;
    const CPlaceObjectNode* group =
        GetLayer("@parts").FindObject(FormatString("Symbol%s", name.substr(kStencilPrefix.size(), 1)));
    if (!group || !group->IsGroup())
        return false;

    AnswerClick();
    m_game.GetInventoryPanel().DropSelection();
    ReturnStencil();
    m_stencil = &stencil;
    stencil.inUse = true;
    ShowSkipButton(true);
    for (CPlaceObjectNode& field : group->GetChildren())
        m_symbol.emplace_back(field, Kind::Symbol, CPaintingPart::kBlank, field.GetIntProperty("Color"));
    return true;
}

bool CQuestLogicObjectChapter3Painting::AnswerThingOnEasel(CPoint cursor, double time, double step) const
{
    // Through the block's refusal object, which has the story's line for a thing that goes elsewhere, such as a card
    // that is done, and answers anything else as a wrong use; in the last step of the frame, as the room answers one.
    const auto isUnder = [&](const CPaintingPart& part) { return part.Contains(cursor); };
    return m_game.GetApplication().IsLastStep() &&
           (std::ranges::any_of(m_parts, isUnder) || std::ranges::any_of(m_symbol, isUnder)) &&
           AnswerThroughObjectOfProperty(kRefusalProperty, time, step);
}

void CQuestLogicObjectChapter3Painting::LoadBrush(int index)
{
    m_brushColorIndex = index;
    m_brushColor = GetColor(index);
}

void CQuestLogicObjectChapter3Painting::ClickPot(const CPaintingPart& pot)
{
    (m_paletteState == PaletteState::OneColor ? m_secondColor : m_firstColor) = pot.colorIndex;
    LoadBrush(pot.colorIndex);
}

void CQuestLogicObjectChapter3Painting::ClickPalette(CPaintingPart& palette, double time)
{
    m_game.GetResources().chapterSounds->PlayFX("hall_mix_paint");
    const int64_t sum = int64_t(m_firstColor) + m_secondColor;
    const bool hasSecond = m_paletteState == PaletteState::OneColor && m_secondColor != kNoColor;

    if (m_paletteState == PaletteState::Empty && m_firstColor != kNoColor)
    {
        palette.FadeTo(m_brushColor, m_firstColor, time);
        m_paletteState = PaletteState::OneColor;
    }
    else if (hasSecond && m_secondColor != m_firstColor && std::ranges::count(kMixtures, sum) > 0)
    {
        LoadBrush(m_colors.contains(int(sum)) ? int(sum) : kNoColor);
        palette.FadeTo(m_brushColor, m_brushColorIndex, time);
        m_paletteState = PaletteState::Mixed;
    }
    else if (hasSecond || m_paletteState == PaletteState::Mixed)
    {
        LoadBrush(palette.colorIndex);
    }
}

void CQuestLogicObjectChapter3Painting::CleanPalette(double time)
{
    // A clean brush must not go on painting with the index of its last colour.
    m_brushColor = kPackedWhite;
    m_brushColorIndex = m_firstColor = m_secondColor = kNoColor;
    m_paletteState = PaletteState::Empty;
    for (CPaintingPart& part : m_parts)
        if (part.kind == Kind::Palette)
            part.FadeTo(kPackedWhite, CPaintingPart::kBlank, time);
}

bool CQuestLogicObjectChapter3Painting::IsSymbolDone() const
{
    return m_symbol.size() >= 2 && std::ranges::all_of(m_symbol, &CPaintingPart::HasTargetColor);
}

bool CQuestLogicObjectChapter3Painting::IsSymbolPainted() const
{
    return IsSymbolDone() && std::ranges::none_of(m_symbol, &CPaintingPart::IsFading) &&
           std::ranges::none_of(m_parts, &CPaintingPart::IsFading);
}

int CQuestLogicObjectChapter3Painting::GetDoneSymbols() const
{
    return std::min(m_finishedSymbols + (IsSymbolDone() ? 1 : 0), kSymbols);
}

bool CQuestLogicObjectChapter3Painting::IsWon() const
{
    return IsSolved() || GetDoneSymbols() == kSymbols;
}

void CQuestLogicObjectChapter3Painting::FinishSymbol()
{
    const CQuestObject& stencil = *std::exchange(m_stencil, nullptr);
    TakeSymbolAway();
    const CString name =
        FormatString("Symbol%s", stencil.GetPlaceObject().GetName().AsView().substr(kStencilPrefix.size()));
    m_game.GetLogicRunner().FlyHiddenPartToInventory(GetQuestObject(GetLayer("bg").GetObject(name)), true, true, false);
    m_game.GetInventoryPanel().RemoveObject(stencil);
    // The win is said as the last card is done, without waiting for its flight to the panel.
    if (m_finishedSymbols < kSymbols && ++m_finishedSymbols == kSymbols)
        SetSolved();
}

void CQuestLogicObjectChapter3Painting::ShowSkipButton(bool show) const
{
    // An easel may do without the button: a skip from elsewhere still finishes its symbol.
    CQuestSkipButtonObject* button = FindSkipButton();
    if (!button)
        return;
    button->enabled = show;
    if (show)
        button->Show();
    else
        button->Hide();
}

void CQuestLogicObjectChapter3Painting::TakeSymbolAway()
{
    ShowSkipButton(false);
    m_symbol.clear();
}

void CQuestLogicObjectChapter3Painting::PutSymbolBy()
{
    // The next card starts with a clean brush, whether this one has dried or not.
    CleanPalette(m_time);
    FinishSymbol();
}

void CQuestLogicObjectChapter3Painting::FinishDoneSymbol()
{
    // Counted, and the fourth praised: it goes to the panel without waiting for its last colour.
    if (IsSymbolDone())
        PutSymbolBy();
}

void CQuestLogicObjectChapter3Painting::OnLeaveLocation()
{
    FinishDoneSymbol();
}

void CQuestLogicObjectChapter3Painting::OnEnterLocation()
{
    ReturnStencil();
    // A stencil used on the easel in the room is carried in, and goes on as though it had been dropped here.
    if (CQuestObject* held = m_game.GetInventoryPanel().GetSelected())
        DropStencil(*held);
}

void CQuestLogicObjectChapter3Painting::OnSave()
{
    // A record taken while the card dries would otherwise hold its stencil, unpainted.
    FinishDoneSymbol();
}

void CQuestLogicObjectChapter3Painting::ReturnStencil()
{
    // A card that is done, as the player left it or laid the next stencil, is not handed back unfinished.
    FinishDoneSymbol();
    if (m_stencil)
        std::exchange(m_stencil, nullptr)->inUse = false;
    TakeSymbolAway();
}

void CQuestLogicObjectChapter3Painting::SkipStep(double, double)
{
    if (m_symbol.empty())
        return;
    FinishSymbol();
    if (CQuestSkipButtonObject* button = FindSkipButton())
        button->charge = 0;
}

bool CQuestLogicObjectChapter3Painting::GetHint(int priority, HintTargets& targets, bool)
{
    if (!m_symbol.empty())
    {
        targets.push_back(HintAtSkipStep(priority));
        return true;
    }
    for (int number = 1; number <= kSymbols; ++number)
    {
        CQuestObject* stencil = m_game.GetQuestObjects().FindQuestObjectByName(FormatString("sign_%i", number));
        if (!stencil || !m_game.GetInventoryPanel().Contains(*stencil))
            continue;
        const CVector3& position = GetLayer("@parts").GetObject("Drop").GetTransform().position;
        targets.push_back(HintAtPoint(priority, {position.x, position.y}, stencil));
        return true;
    }
    return false;
}

void CQuestLogicObjectChapter3Painting::Draw(float alpha, Graphics::CDrawList& list)
{
    for (auto* parts : {&m_parts, &m_symbol})
        for (CPaintingPart& part : *parts)
            part.Draw(alpha, list);
    DrawCount(alpha, list, GetDoneSymbols(), kSymbols);
    if (!m_game.GetInventoryPanel().GetSelected())
        DrawBrush(list);
}

bool CQuestLogicObjectChapter3Painting::IsTipOnCanvas() const
{
    const CRectF canvas = CRect(0, 0, GetPlaceFile().GetWidth(), GetPlaceFile().GetHeight()).ToRectF();
    const CVector2 cursor = GetCursor();
    return canvas.Contains(cursor) && canvas.Contains(cursor + m_brushTip->GetBounds().Size());
}

void CQuestLogicObjectChapter3Painting::DrawBrush(Graphics::CDrawList& list) const
{
    const CVector2 cursor = GetCursor();
    const CVector2 size = m_brush->GetPixelRect().Size().ToVector2();
    // Either part that is no picture is simply not drawn.
    if (const Graphics::CDrawParams* brush = FindImage(*m_brush))
    {
        list.Draw(brush->At(cursor + kBrushOffset - CVector2(0, size.y)).Smooth());
        list.Flush();
    }

    const Graphics::CDrawParams* tipImage = FindImage(*m_brushTip);
    if (!m_tipShown || !tipImage)
        return;
    const CVector2 tip = cursor - CVector2(size.x / kTipDivisors.x, size.y / kTipDivisors.y);
    list.Draw(tipImage->At(tip).Colored(m_brushColor).Smooth());
    list.Flush();
}
