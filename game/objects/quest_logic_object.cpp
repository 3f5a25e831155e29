#include "game/objects/quest_logic_object.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text_object.h"
#include "engine/input/mouse.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_skip_button_object.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

void NotifyLocationLogicObject(const CPartGame& game, const QuestObjectEvent& event)
{
    const CLocation* location = game.GetCurrentLocation();
    const CRefPointer<CQuestLogicObject> lock = location ? location->GetLogicObject() : nullptr;
    if (lock && !lock->IsSolved())
        lock->OnQuestObjectEvent(event);
}

CQuestLogicObject::CQuestLogicObject(CPartGame* game, LogicSDK::CLogicBlock* block)
    : m_game(*game), m_block(*block),
      m_keepUntilExit(block->GetProperties().GetOr("DontDestroyWhenDoneUntilExitFromLocation", false))
{
}

CQuestLogicObject::~CQuestLogicObject() = default;

bool CQuestLogicObject::Update(double, double step)
{
    if (!m_solved)
        m_elapsed += step;
    return false;
}

void CQuestLogicObject::Serialize(CArchive& archive)
{
    archive.Serialize(m_elapsed);
}

bool CQuestLogicObject::GetHint(int priority, HintTargets& targets, bool)
{
    targets.push_back(HintAtWholeLock(priority));
    return true;
}

bool CQuestLogicObject::IsMiddleButtonPressed(const IGameServices& app)
{
    return app.GetMouse().WasButtonPressed(MouseButton::Middle);
}

// The room's rule decides: a press made over another room, over a change of room or on a conversation's line is not
// the lock's, though the button went down while it stood.
bool CQuestLogicObject::IsClicked() const
{
    if (m_game.IsBusy())
        return false;
    return m_input ? m_input->clicked : m_game.GetStepState().RoomPress();
}

bool CQuestLogicObject::IsReleased() const
{
    return !m_game.IsBusy() && m_game.GetStepState().RoomRelease();
}

void CQuestLogicObject::AnswerClick() const
{
    m_game.GetStepState().pressAnswered = true;
}

void CQuestLogicObject::TakeUsedThing(const CQuestObject& item) const
{
    m_game.GetInventoryPanel().RemoveObject(item);
    m_game.GetMessageLine().Dismiss();
}

CVector2 CQuestLogicObject::GetCursor() const
{
    if (m_input)
        return m_input->cursor;
    return m_game.GetView().GetLocation().FromScreen(m_game.GetApplication().GetMouse().GetPosition().ToVector2());
}

bool CQuestLogicObject::IsOver(const CRectF& area) const
{
    const StepState& state = m_game.GetStepState();
    return area.Contains(GetCursor()) || (state.isCarrying && state.useRect.Overlaps(area));
}

bool CQuestLogicObject::IsBlockEnabled() const
{
    const auto* handler = m_game.GetLogic().FindHandler<CActionObjectBlockHandler>(m_block);
    return handler && handler->enabled;
}

void CQuestLogicObject::FadeQuestObject(bool show, CQuestObject& object, double seconds) const
{
    m_game.GetLogicTasks().AddFadeTask(object, show ? FadeDirection::In : FadeDirection::Out, seconds);
}

void CQuestLogicObject::SayMiss() const
{
    const auto text = GetProperties().GetOr("MissMessageTextID", CString());
    if (text.IsEmpty())
        return;
    m_saidMiss = m_game.GetText(text);
    m_game.GetMessageLine().ShowMessage(m_saidMiss);
}

void CQuestLogicObject::TakeBackMiss() const
{
    // Left standing, the miss reads as the answer to the move that was right.
    if (!m_saidMiss.IsEmpty() && m_game.GetMessageLine().IsShowing(m_saidMiss.AsView()))
        m_game.GetMessageLine().Dismiss();
    m_saidMiss = {};
}

void CQuestLogicObject::FindCountPlate()
{
    m_countPlate = GetLayer("bg").FindObject("count");
    if (const auto text = GetProperties().GetOr("CountTextID", CString()); !text.IsEmpty())
        m_countFormat = m_game.GetText(text);
}

void CQuestLogicObject::DrawCount(float alpha, Graphics::CDrawList& list, int done, int total) const
{
    if (!m_countPlate || m_countPlate->IsHidden() || m_countFormat.IsEmpty())
        return;
    const CRectF box = m_countPlate->GetPixelRect().ToRectF();
    Graphics::CTextObject text(list);
    text.SetFont(m_game.GetResources().fonts.medium);
    text.color = PackedWhiteWithAlpha(alpha);
    text.LayoutInRect(FillText(m_countFormat.AsView(), {done, total}), box.left, box.top, box.right, box.bottom,
                      Graphics::TextFlag::Center | Graphics::TextFlag::VCenter, Graphics::DrawFlag::Smooth);
    list.Flush();
}

const CSettings& CQuestLogicObject::GetProperties() const
{
    return m_block.GetProperties();
}

CPlaceFile& CQuestLogicObject::GetPlaceFile() const
{
    if (!m_place)
        m_place = GetPlaceFileFromSetting("PlaceFile", GetProperties(), *m_game.GetResources().placeHolder).Get();
    return *m_place;
}

const CString& CQuestLogicObject::GetActivePageName() const
{
    if (!GetProperties().Has("ActivePageName"))
        throw CException("Property 'ActivePageName' does not exist in %s", m_block.GetName());
    return GetProperties().GetString("ActivePageName");
}

void CQuestLogicObject::Refuse(std::string_view complaint) const
{
    throw CException("Lock block '%s': %s", m_block.GetName(), complaint);
}

void CQuestLogicObject::RefuseObject(const CPlaceObjectNode& node) const
{
    const char* fault = FindQuestObject(node) ? "is of the wrong class" : "has no object block";
    Refuse(FormatString("object '%s' of '%s' %s", node.GetName(), node.GetPlaceFile().GetName(), fault));
}

CQuestObject* CQuestLogicObject::FindQuestObject(const CPlaceObjectNode& node) const
{
    return m_game.GetQuestObjects().FindQuestObjectByPlaceObject(&node);
}

CString CQuestLogicObject::GetListedProperty(int number)
{
    return FormatString("CustomParamObj%i", number);
}

bool CQuestLogicObject::AnswerThroughObjectOfProperty(std::string_view property, double time, double step,
                                                      AnswerReach reach) const
{
    CQuestObject* object = GetProperties().Has(property) ? FindObjectOfProperty(property) : nullptr;
    if (!object || (reach == AnswerReach::OverTheObject && !IsOver(object->GetPlaceObject().GetBounds())))
        return false;
    m_game.GetLogicRunner().OnQuestObjectClicked(*object, time, step);
    return true;
}

bool CQuestLogicObject::HasListedObject(int number) const
{
    return GetProperties().Has(GetListedProperty(number));
}

CPlaceObjectNode& CQuestLogicObject::GetNodeOfProperty(std::string_view property) const
{
    return *GetPlaceObjectFromSetting(property, GetProperties(), *m_game.GetResources().placeHolder);
}

CPlaceObjectNode& CQuestLogicObject::GetNodeOfNamedObject(std::string_view name) const
{
    const CQuestObject* object = m_game.GetQuestObjects().FindQuestObjectByName(name);
    if (!object)
        Refuse(FormatString("there is no quest object '%s'", name));
    return object->GetPlaceObject();
}

CQuestSkipButtonObject* CQuestLogicObject::FindSkipButton() const
{
    return FindQuestObjectOf<CQuestSkipButtonObject>(GetLayer("bg").GetObject("skip"));
}

void CQuestLogicObject::HideSkipButton() const
{
    // Wherever the close-up keeps it: some keep it with their other buttons, not in "bg".
    const CPlaceObjectNode* node = GetPlaceFile().FindObject("skip");
    auto* button = node ? dynamic_cast<CQuestSkipButtonObject*>(FindQuestObject(*node)) : nullptr;
    if (button && button->IsVisible())
        button->Hide();
}

CPlaceLayerNode& CQuestLogicObject::GetLayer(std::string_view name, int minObjects) const
{
    CPlaceLayerNode& layer = GetPlaceFile().GetLayer(name);
    if (const int count = layer.GetObjects().GetCount(); count < minObjects)
        Refuse(FormatString("layer '%s' of '%s' has %d objects instead of %d", name, GetPlaceFile().GetName(), count,
                            minObjects));
    return layer;
}

int CQuestLogicObject::CheckIndex(std::string_view what, int index, int end, int first) const
{
    if (index < first || index >= end)
        Refuse(FormatString("%s %d is out of range", what, index));
    return index;
}

CHintTarget CQuestLogicObject::HintAtObject(int priority, CQuestObject& object)
{
    return {.kind = HintKind::Object, .priority = priority, .object = &object};
}

CHintTarget CQuestLogicObject::HintAtWholeLock(int priority)
{
    return {.kind = HintKind::WholeLock, .priority = priority};
}

CHintTarget CQuestLogicObject::HintAtSkipStep(int priority)
{
    return {.kind = HintKind::LockStep, .priority = priority};
}

CHintTarget CQuestLogicObject::HintAtPoint(int priority, const CVector2& point, CQuestObject* objectToUse)
{
    return {.kind = HintKind::Point, .priority = priority, .point = point, .dataObject = objectToUse};
}

CHintTarget CQuestLogicObject::HintAtSheet(int priority, std::string_view sheetName)
{
    return {.kind = HintKind::NotebookSheet, .priority = priority, .sheetName = CString(sheetName)};
}
