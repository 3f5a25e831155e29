#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"

/// A lit mirror has turned, or has just been lit; `matched` when it stands right.
struct MirrorObjectEvent : QuestObjectEvent
{
    using QuestObjectEvent::QuestObjectEvent;
};

/// A mirror that each click turns to the next frame of its sprite. While it is lit it shows that position's beam.
class CQuestMirrorObject final : public CQuestObject
{
public:
    explicit CQuestMirrorObject(CPartGame* game);

    void ReadBlock() override;
    void Serialize(Engine::CArchive& archive) override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void OnClick(double time, double step) override;
    bool AnswersClickWith(const CQuestObject&) const override { return false; }
    bool DrawsItself() const override { return true; }
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

    bool StandsRight() const { return m_position == m_answer; }
    /// Shows with the next `Refresh`.
    void SetLit(bool lit);
    void Refresh();

private:
    void FindBeams();
    void FadeBeam(int position, bool show) const;
    void FadeOutBeams();

    /// One for each position from the first update on; some may be null.
    std::vector<CQuestObject*> m_beams;
    int32_t m_positionCount = 1;
    int32_t m_position = 0;
    int32_t m_answer = -1;
    bool m_lit = false;
    /// The beams have been faded out.
    bool m_dark = false;
    bool m_disabledSeen = false;
};
