#include "game/puzzles/quest_erasing_object.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/font.h"
#include "engine/graphics/spr_file.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location_change.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/erasable_layer.h"
#include "game/interface/inventory_panel.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_layer_node.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

namespace
{
constexpr std::string_view kBrushSound = "hall_brush";
}

CQuestErasingObject::CQuestErasingObject(CPartGame* game) : CQuestObject(game)
{
    settings.cursorType = CursorKind::Finger;
}

CQuestErasingObject::~CQuestErasingObject() = default;

void CQuestErasingObject::MakeLayer()
{
    const ChapterResources& resources = m_game.GetResources();
    const CSettings& properties = GetBlockProperties();
    CPlaceLayerNode& layer = GetPlaceLayerFromSetting("PlaceLayer", properties, *resources.placeHolder);
    CPlaceObjectNode* ownBrush = layer.FindObject("brush");
    const Graphics::CDrawParams& brush =
        ownBrush ? GetImage(*ownBrush) : resources.sprites.game->GetAnimSprite("brush");

    IGameServices& app = m_game.GetApplication();
    m_layer = MakeRef<CErasableLayer>(app, brush, layer,
                                      CErasableLayer::Options{.completePercent = properties.GetFloat("CompletePercent"),
                                                              .font = app.CreateFont("small-white"),
                                                              .percentageText = m_game.GetText("DUST_CLEANED").c_str(),
                                                              .buildNow = false});
    m_layer->SetShowPercentage(true);
    m_layer->SetAlphaFactor(1);
    OnRelayout();
    m_tool = m_game.GetQuestObjects().FindQuestObjectByPlaceObject(
        GetPlaceObjectFromSetting("PlaceObject2", properties, *resources.placeHolder));
}

void CQuestErasingObject::PrepareOnShow()
{
    if (!m_layer)
        MakeLayer();
    m_layer->BuildMask();
}

void CQuestErasingObject::OnRelayout()
{
    if (m_layer)
        m_layer->SetTransform(m_game.GetView().GetLocation().toScreen);
}

void CQuestErasingObject::OnHover(double time, double step)
{
    CQuestObject::OnHover(time, step);
    m_hovered = true;
}

void CQuestErasingObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    if (!m_layer)
        MakeLayer();
    const bool hovered = std::exchange(m_hovered, false);
    if (!inCurrentLocation || !enabled)
        return;

    // Rubbing goes on while the button is held, but only after a press that the room took. A rub without the tool is
    // told once a press what would do, whether it began on the dust or swept onto it from the frame.
    const bool pressed = m_game.GetStepState().RoomHold();
    const bool rubbing = hovered && pressed && m_tool && m_game.GetInventoryPanel().GetSelected() == m_tool;
    if (rubbing)
        Rub();
    else if (hovered && pressed && !std::exchange(m_toldThisPress, true))
        Complain();
    if (!rubbing)
        m_layer->EndStroke();
    if (!pressed)
        m_toldThisPress = false;

    m_layer->Update(step);
    if (m_layer->IsFinished())
    {
        enabled = false;
        NotifyLocationLogicObject(m_game, ErasingObjectEvent(*this));
    }
}

void CQuestErasingObject::Rub()
{
    const CPoint point = m_game.GetApplication().GetMouse().GetPosition();
    Sound::CSoundPart& sounds = *m_game.GetResources().chapterSounds;
    if (point != m_lastPoint && !sounds.IsFXPlaying(kBrushSound))
        sounds.PlayFX(kBrushSound);
    if (!m_game.GetApplication().IsLastStep())
        return;
    OnRelayout();
    m_layer->EraseAt(float(point.x), float(point.y), 0);
    m_lastPoint = point;
}

void CQuestErasingObject::Complain() const
{
    const CString text = m_game.GetText(GetBlockProperties().GetString("MessageTextID"));
    if (!m_game.GetLocationChange().IsLocationTransitionRunning())
        m_game.GetMessageLine().ShowMessage(text);
}

void CQuestErasingObject::Draw(float alpha, Graphics::CDrawList& list)
{
    if (!enabled || !m_layer)
        return;
    list.Flush();
    // The view also moves while the location zooms in or out.
    OnRelayout();
    m_layer->Draw(alpha);
}
