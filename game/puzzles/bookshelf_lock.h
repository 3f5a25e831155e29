#pragma once

#include "engine/geometry/rect.h"
#include "game/common/move_answer.h"
#include "game/objects/quest_logic_object.h"
#include "game/puzzles/eased_value.h"

/// A row of books, some of which come from the inventory, to be swapped until their numbers run on.
/// Only which books are there is saved. The lock draws the books itself, and shows a book's place object once it is
/// put on the shelf, so that the story can tell which are there (a quest object keeps that in the saved game).
class CQuestLogicObjectChapter6Bookshelf final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void OnEnterLocation() override;
    void OnLeaveLocation() override;
    /// From the swap that sorts the row, while the row still slides shut.
    bool IsWon() const override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return false; }
    bool IsSolvedBySkipButton() const override { return true; }

private:
    struct CBookshelfBook
    {
        CPlaceObjectNode *object, *stroke;
        int number;
        bool present;
        /// The centre at which it rests, or to which it slides.
        Engine::CVector2 home;
        /// The x at which it is drawn.
        EasedValue x{};
        HoverGlow glow{};
        /// The outline's answer to a swap that puts the book where it belongs, or takes it from there.
        PieceAnswer answer;

        Engine::CRectF GetBounds() const;
    };

    bool AreAllPresent() const;
    /// The first missing book that the item names, or null.
    CBookshelfBook* FindGap(const CQuestObject& item);
    bool IsInOrder() const;
    /// The book at that place is the one that the sorted row has there: the row runs on from its lowest number.
    bool IsWhereItBelongs(size_t index) const;
    bool ShelveSelectedBook();
    void Layout(bool immediate);
    /// The click that the step acts on, where it came down: none while the row slides shut, when a click on a book
    /// waits for it to close rather than being lost. Those that wait are taken one a frame, in their order.
    std::optional<Engine::CVector2> TakeClick(bool moving);
    void UpdateCarrying(const std::optional<Engine::CVector2>& click);
    void Drop(size_t index);

    /// From left to right.
    std::vector<CBookshelfBook> m_books;
    /// Shown once every book is on the shelf; null where the place object has no quest object.
    CQuestObject* m_revealed = nullptr;
    Engine::CRectF m_shelf;
    std::optional<size_t> m_carried;
    /// In the shelf's units, the oldest first.
    std::vector<Engine::CVector2> m_waitingClicks;
    Engine::CVector2 m_carriedCenter;
    Engine::CVector2 m_grabOffset;
    bool m_sorted = false;
    bool m_opened = false;
    /// Every step of a frame sees the same press.
    bool m_shelvedInThisFrame = false;
};
