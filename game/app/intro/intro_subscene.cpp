#include "game/app/intro/intro_subscene.h"

#include "engine/core/exception.h"
#include "engine/core/xml_attribute.h"
#include "engine/scene/scene.h"
#include "engine/scene/sub_scene.h"
#include "engine/sound/sound_part.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/place_resource_holder.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

IntroSubscene::IntroSubscene(const CXMLAttrList& attributes, int folderNumber, PlaceResourceHolder& places)
{
    const CString path = FormatString("place/chapter%d/%s.place", folderNumber, attributes.Get("placefile").GetValue());
    const CString& name = attributes.Get("subscenename").GetValue();
    // The format demands these, though nothing plays by them.
    attributes.Get("sample_name");
    attributes.Get("music_off").GetBoolValue();
    attributes.GetBoolOr("sample_loop", false);
    m_crossFadeTime = attributes.Get("CrossFadeTime").GetFloatValue();
    m_hasVoices = attributes.GetBoolOr("playFX", false);
    ReadCaptions(attributes);

    m_place = places.Load(path, PlaceLoadMode::Deferred);
    const Scene::CSubScene* const scene = Place::FindScene(m_place->GetScene(), name);
    if (!scene)
        throw CException("Can't find sub-scene '%s' in '%s'", name, path);
    m_duration = scene->GetLength() / m_place->GetScene().GetTimeValue().rate;
}

void IntroSubscene::ReadCaptions(const CXMLAttrList& attributes)
{
    for (int number = 1; const CXMLAttr* id = attributes.TryGet(FormatString("text%d_id", number)); ++number)
        m_captions.push_back({.id = id->GetValue(),
                              .start = attributes.GetFloatOr(FormatString("text%d_start_time", number), 0.0f),
                              .end = attributes.GetFloatOr(FormatString("text%d_end_time", number), 0.0f)});
}

void IntroSubscene::Restart(double time)
{
    m_startTime = time;
    m_elapsed = 0.0f;
    m_finished = false;
}

bool IntroSubscene::AdvanceCaptions(Sound::CSoundPart& voices)
{
    if (m_finished || m_captions.empty())
        return false;

    Caption& caption = m_captions[m_currentCaption];
    if (!std::exchange(caption.shown, true) && m_hasVoices)
        voices.PlayFX(caption.id);
    if (caption.start == caption.end || m_elapsed < caption.end || m_currentCaption + 1 == m_captions.size())
        return false;
    ++m_currentCaption;
    return true;
}

void IntroSubscene::Update(double time, double dt)
{
    m_elapsed = static_cast<float>(time - m_startTime);
    m_finished = m_elapsed >= m_duration;
    m_place->UpdateSpriteAnimations(m_elapsed);
    m_place->UpdateMeshObjects(false, 0, 0, false, time, dt);
    m_place->UpdateObjects(false, 0, 0, false, time, dt);
    m_place->AnimateScene(CPlaceFile::kAllSubScenes, m_elapsed);
}

void IntroSubscene::Draw(CVector2 size, CVector2 offset, float alpha) const
{
    if (CPlaceObjectNode* camera = m_place->FindObject("Camera."))
        m_place->DrawCamera(camera->AsCameraObject(), size, offset, alpha);
}

CVector2 IntroSubscene::GetSize() const
{
    return CPoint{m_place->GetWidth(), m_place->GetHeight()}.ToVector2();
}

std::string_view IntroSubscene::GetCaptionId() const
{
    const bool shown = !m_captions.empty() && m_captions[m_currentCaption].shown;
    return shown ? m_captions[m_currentCaption].id.AsView() : std::string_view();
}
