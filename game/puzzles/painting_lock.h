#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/painting_part.h"

#include <map>

/// Four stencils from the inventory each show a symbol, whose fields want their own colours: from the pots, or mixed
/// from two of them on the palette. A finished symbol goes to the inventory.
class CQuestLogicObjectChapter3Painting final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void OnLeaveLocation() override;
    void OnEnterLocation() override;
    void OnSave() override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    void SkipStep(double time, double step) override;
    bool IsSolvedBySkip() const override { return false; }
    /// From the stroke that gives the fourth card's last half its colour, while that half still fades in.
    bool IsWon() const override;

private:
    enum class PaletteState
    {
        Empty,
        OneColor,
        Mixed,
    };

    uint32_t GetColor(int index) const;
    /// True when the press is spent.
    bool HandleClick(double time, double step);
    /// False, and nothing done, for a thing that is no stencil of the easel's.
    bool DropStencil(CQuestObject& stencil);
    /// A thing from the panel used on the canvas, its symbol or what lies below it, that the easel does not take. True
    /// when the block's refusal object has answered it.
    bool AnswerThingOnEasel(Engine::CPoint cursor, double time, double step) const;
    void ClickPalette(CPaintingPart& palette, double time);
    void ClickPot(const CPaintingPart& pot);
    void CleanPalette(double time);
    void LoadBrush(int index);
    /// Each field of the symbol has its colour, though some may still be fading in.
    bool IsSymbolDone() const;
    /// Done, and nothing fades any more.
    bool IsSymbolPainted() const;
    /// The finished cards, and the one on the easel once it is done.
    int GetDoneSymbols() const;
    /// The cursor and the far corner of the tip from it both lie on the picture.
    bool IsTipOnCanvas() const;
    void FinishSymbol();
    /// Cleans the brush and the palette, and finishes the symbol.
    void PutSymbolBy();
    /// A card that is done has been counted: whatever comes while it dries puts it by at once.
    void FinishDoneSymbol();
    void ShowSkipButton(bool show) const;
    void TakeSymbolAway();
    /// Puts the stencil on the easel back in the inventory, and the symbol with it; a card that is done is put by.
    void ReturnStencil();
    void DrawBrush(Engine::Graphics::CDrawList& list) const;

    std::vector<CPaintingPart> m_parts;
    /// The fields of the symbol on the easel.
    std::vector<CPaintingPart> m_symbol;
    std::map<int, uint32_t> m_colors;
    CPlaceObjectNode* m_brush = nullptr;
    CPlaceObjectNode* m_brushTip = nullptr;

    PaletteState m_paletteState = PaletteState::Empty;
    int m_firstColor = CPaintingPart::kNoColor;
    int m_secondColor = CPaintingPart::kNoColor;
    int m_brushColorIndex = CPaintingPart::kNoColor;
    uint32_t m_brushColor = Engine::kPackedWhite;

    /// Of the last step, for a card that is put by between steps.
    double m_time = 0;
    CQuestObject* m_stencil = nullptr;
    int32_t m_finishedSymbols = 0;
    /// Decided while the lock is played, and kept as it was once it is solved.
    bool m_tipShown = false;
};
