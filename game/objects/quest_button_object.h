#pragma once

#include "game/objects/quest_object.h"

/// A sprite of the scene that acts as a button: its second frame glows under the cursor.
class CQuestButtonObject : public CQuestObject
{
public:
    using CQuestObject::CQuestObject;

    void Update(double time, double step, bool inCurrentLocation) override;
    void OnHover(double time, double step) override;
    bool DrawsItself() const override { return true; }
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

protected:
    void PlayClickSound() const;

private:
    float m_glow = 0;
};
