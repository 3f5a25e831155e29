#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"

class CErasableLayer;

/// The object has been rubbed clean.
struct ErasingObjectEvent : QuestObjectEvent
{
    using QuestObjectEvent::QuestObjectEvent;
};

/// Something that is rubbed clean with a tool from the inventory. How far that has got is not saved.
class CQuestErasingObject final : public CQuestObject
{
public:
    explicit CQuestErasingObject(CPartGame* game);
    ~CQuestErasingObject() override;

    void ReadBlock() override {}
    void Update(double time, double step, bool inCurrentLocation) override;
    void OnHover(double time, double step) override;
    void OnClick(double, double) override {}
    bool DrawsItself() const override { return IsVisible(); }
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    bool NeedsPrepareOnShow() const override { return true; }
    void PrepareOnShow() override;
    void OnRelayout() override;

    /// Null before the first update, and when the block's "PlaceObject2" has no quest object.
    CQuestObject* GetTool() const { return m_tool; }

private:
    void MakeLayer();
    void Rub();
    void Complain() const;

    Engine::CRefPointer<CErasableLayer> m_layer;
    CQuestObject* m_tool = nullptr;
    Engine::CPoint m_lastPoint;
    bool m_hovered = false;
    /// The button is held, and this press has been told what rubs the dust off.
    bool m_toldThisPress = false;
};
