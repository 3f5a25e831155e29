#pragma once

#include "game/objects/quest_button_object.h"

/// Skips a lock, once it has charged; a click before then says how long it has still to go.
class CQuestSkipButtonObject final : public CQuestButtonObject
{
public:
    using CQuestButtonObject::CQuestButtonObject;

    /// From 0 to 1; it takes clicks at 1.
    float charge = 0;

    void ReadBlock() override;
    void Serialize(Engine::CArchive& archive) override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void OnClick(double time, double step) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

private:
    float GetChargeTime() const;
    /// On the message line, in whole seconds.
    void SayWhenReady();
    /// The message line still shows the words of the last early click.
    bool IsSayingWhenReady() const;
    void DrawCharge(float alpha, Engine::Graphics::CDrawList& list) const;

    Engine::CString m_caption;
    Engine::CString m_said;
};
