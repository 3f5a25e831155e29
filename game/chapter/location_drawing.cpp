#include "game/chapter/location_drawing.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/chapter/person_view.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/scene_player.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"

using Engine::CMatrix23;
using Engine::Graphics::CDrawList;

namespace
{

bool IsDrawnByLocation(const PlaceSDK::CPlaceLayer& layer)
{
    return layer.GetName() != "pickup" && layer.GetName().FindChar('@') < 0;
}

CPlaceObjectNode* FindMarker(const CPlaceFile& place, std::string_view name)
{
    const CPlaceLayerNode* layer = place.FindLayer("bg");
    return layer ? layer->FindObject(name) : nullptr;
}

void DrawByItself(CQuestObject& object, float alpha, CDrawList& list)
{
    list.Flush();
    object.Draw(alpha, list);
    list.Flush();
}

/// Draws one place file, letting quest objects and the location's lock draw themselves where they stand in it.
class CPlacePainter
{
public:
    CPlacePainter(const CLocation& location, CPlaceFile& place, float alpha, bool drawQuestObjects)
        : m_location(location), m_place(place), m_alpha(alpha), m_drawQuestObjects(drawQuestObjects),
          m_list(place.GetGraphics()), m_clipEnd(FindMarker(place, "noclip")),
          m_lockStart(FindMarker(place, "render_minigame"))
    {
    }

    /// The call comes before the layer "frame", or after all layers without one.
    void Draw(const std::function<void()>& underFrame = {})
    {
        if (const CPlaceObjectNode* clip = FindMarker(m_place, "cliprect"))
            m_list.ClipTo(clip->GetBounds());
        bool framed = false;
        for (const auto& layer : m_place.GetDocument().GetLayers())
        {
            if (!IsDrawnByLocation(*layer))
                continue;
            if (underFrame && !framed && layer->GetName() == "frame")
            {
                framed = true;
                m_list.Flush();
                underFrame();
            }
            DrawLayer(*layer->GetNode());
        }
        if (underFrame && !framed)
            underFrame();
    }

private:
    void DrawLayer(const CPlaceLayerNode& layer)
    {
        if (!m_drawQuestObjects && !m_clipEnd)
            return m_place.DrawLayerObjects(m_list, layer, 0, 0, m_alpha);

        m_list.sortByTexture = layer.GetLayer().GetFlags().sortByTexture;
        bool replacedByLock = false;
        for (CPlaceObjectNode& node : layer.GetObjects())
        {
            if (&node == m_clipEnd)
            {
                replacedByLock = false;
                m_list.Flush();
                m_list.clipEnabled = false;
            }
            else if (&node == m_lockStart && DrawLock())
                replacedByLock = true;
            else if (!replacedByLock)
                DrawObject(node);
        }
        m_list.Flush();
    }

    bool DrawLock()
    {
        CQuestLogicObject* lock = m_location.GetLogicObject();
        if (!lock)
            lock = m_location.GetKeptLogicObject();
        if (!lock)
            return false;
        m_list.Flush();
        lock->Draw(m_alpha, m_list);
        return true;
    }

    void DrawObject(CPlaceObjectNode& node)
    {
        const CQuestObjectList& objects = m_location.GetGame().GetQuestObjects();
        CQuestObject* object = m_drawQuestObjects ? objects.FindQuestObjectByPlaceObject(&node) : nullptr;
        if (object && object->DrawsItself())
            DrawByItself(*object, m_alpha, m_list);
        else
            m_place.DrawObjectTree(node, m_list, 0, 0, m_alpha);
    }

    const CLocation& m_location;
    CPlaceFile& m_place;
    float m_alpha;
    bool m_drawQuestObjects;
    CDrawList m_list;
    const CPlaceObjectNode* m_clipEnd;
    const CPlaceObjectNode* m_lockStart;
};

/// Leaves the location's own view applied.
void DrawBackground(const CLocation& location, const LocationView& view, float alpha, bool drawQuestObjects)
{
    const CChapterView& screen = location.GetGame().GetView();
    if (CPlaceFile* background = location.GetBackgroundPlace())
    {
        screen.Apply(location.settings.zoomInOnCrossFade ? view.background : view.transform.toScreen);
        CPlacePainter(location, *background, alpha, drawQuestObjects).Draw();
    }
    screen.Apply(view.transform.toScreen);
}

void DrawOwnPlace(const CLocation& location, float alpha, bool drawQuestObjects,
                  const std::function<void()>& underFrame)
{
    CPlaceFile& place = location.GetPlace();
    CPlaceObjectNode* camera = location.GetCamera();
    if (!camera || !location.GetScenePlayer().IsScenePlaying(camera->GetName()))
    {
        CPlacePainter(location, place, alpha, drawQuestObjects).Draw(underFrame);
        return;
    }
    place.DrawCamera(*camera, Engine::CPoint(place.GetWidth(), place.GetHeight()).ToVector2(), {}, alpha);
    if (underFrame)
        underFrame();
}

/// Draws every piece of the tree with its colour changed by `recolour` for the moment, and put back afterwards.
template <class Recolour>
void DrawRecoloured(CPlaceObjectNode& node, CDrawList& list, float alpha, const Recolour& recolour)
{
    if (node.IsGroup())
    {
        for (CPlaceObjectNode& child : node.GetChildren())
            DrawRecoloured(child, list, alpha, recolour);
        return;
    }
    PlaceSDK::CPlaceObject& object = node.GetObject();
    const Engine::CColor own = object.GetColor();
    object.SetColor(recolour(own));
    node.GetPlaceFile().DrawObjectTree(node, list, 0, 0, alpha);
    object.SetColor(own);
}

void DrawShaded(CPlaceObjectNode& node, CDrawList& list, float shade, float alpha)
{
    DrawRecoloured(node, list, alpha, [shade](const Engine::CColor& own) {
        return Engine::CColor{shade, shade, shade, own.a};
    });
}

/// A portrait keeps the colours it was painted in; only the darkness it comes out of and goes back into dims them.
void DrawDimmed(CPlaceObjectNode& node, CDrawList& list, float shade, float alpha)
{
    DrawRecoloured(node, list, alpha, [shade](const Engine::CColor& own) {
        return Engine::CColor{own.r * shade, own.g * shade, own.b * shade, own.a};
    });
}

/// The layer's "rect" comes to lie on the person's own rectangle.
void DrawPersonLayer(const CQuestObject& person, const LocationView& view, CDrawList& list, float shade)
{
    const CPlaceLayerNode& layer = *person.settings.personLayer;
    CMatrix23 placement = CMatrix23::Translation(-layer.GetObject("rect").GetBounds().Center());
    placement.Scale(person.settings.personFlip ? -view.scale.x : view.scale.x, view.scale.y);
    placement.Translate(view.transform.ToScreen(person.GetBounds().Center()));

    const CChapterView& screen = person.GetGame().GetView();
    list.Flush();
    screen.Apply(placement);
    for (CPlaceObjectNode& node : layer.GetObjects())
        DrawDimmed(node, list, shade, person.GetPlaceObject().GetObject().GetColor().a);
    list.Flush();
    screen.Apply(view.transform.toScreen);
}

void DrawInShade(CQuestObject& object, const LocationView& view, CDrawList& list, float darkness)
{
    CPlaceObjectNode& node = object.GetPlaceObject();
    if (node.IsHidden() && (node.IsSprite() || node.IsGroup()))
        return;

    // A speaker lightens as it comes and darkens as it goes, in step with the room, so it neither flashes out of the
    // dark nor drops into it when its last line closes. Everybody else has a person alpha of 0.
    const float shade = darkness + object.personAlpha * (1 - darkness);
    if (object.GetGame().GetStepState().drawQuestObjects && object.DrawsItself())
        DrawByItself(object, 1, list);
    else if (object.settings.person && object.settings.personLayer)
        DrawPersonLayer(object, view, list, shade);
    else
        DrawShaded(node, list, shade, 1);
}

} // namespace

void DrawLocation(const CLocation& location, const LocationView& view, const LocationDrawing& drawing)
{
    const bool drawQuestObjects = location.GetGame().GetStepState().drawQuestObjects;
    if (drawing.skipBackground)
        location.GetGame().GetView().Apply(view.transform.toScreen);
    else
        DrawBackground(location, view, drawing.backgroundAlpha, drawQuestObjects);
    if (!drawing.skipOwnPlace)
        DrawOwnPlace(location, drawing.alpha, drawQuestObjects, drawing.underFrame);
    location.GetHintIndicators().DrawHintIndicators(drawing.alpha, HintPass::Location);
}

void DrawLocationDarkened(const CLocation& location, const LocationView& view)
{
    const CPartGame& game = location.GetGame();
    DrawBackground(location, view, 1, false);

    const float darkness = 1 - game.GetSettings().GetFloat("render_black_max_alpha") * game.GetPersonView().GetFade();
    CDrawList list(game.GetGraphics());
    list.sortByTexture = false;
    for (const auto& layer : location.GetPlace().GetDocument().GetLayers())
    {
        if (!IsDrawnByLocation(*layer))
            continue;
        for (CPlaceObjectNode& node : layer->GetNode()->GetObjects())
        {
            if (CQuestObject* object = game.GetQuestObjects().FindQuestObjectByPlaceObject(&node))
                DrawInShade(*object, view, list, darkness);
            else
                DrawShaded(node, list, darkness, 1);
        }
    }
    list.Flush();
}
