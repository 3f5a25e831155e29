#include "game/interface/tutorial.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/xml_file.h"
#include "sdk/place/place_object_node.h"

#include <cstdlib>
#include <utility>

namespace
{
void SerializeFixedCount(Engine::CArchive& archive, size_t count)
{
    auto stored = static_cast<int32_t>(count);
    archive.Serialize(stored);
    if (std::cmp_not_equal(stored, count))
        throw Engine::CException("The saved tutorial does not match the tutorial document");
}

/// The count itself stands for the end, and so does any index past it.
void SerializeIndex(Engine::CArchive& archive, int32_t& index)
{
    auto stored = index;
    archive.Serialize(stored);
    if (stored < 0)
        throw Engine::CException(Engine::FormatString("Invalid index %d in the saved tutorial", stored));
    index = stored;
}
} // namespace

void TutorialPart::Serialize(Engine::CArchive& archive)
{
    SerializeFixedCount(archive, steps.size());
    for (TutorialStep& step : steps)
        step.Serialize(archive);
    SerializeIndex(archive, currentStep);
    archive.Serialize(finished);
    if (archive.IsReading() && currentStep < std::ssize(steps))
        steps[currentStep].ReleaseCoinsWindowWait();
}

Tutorial::Tutorial(std::string_view path, const PlaceResourceHolder& places, const Engine::CSettings& tuning)
    : m_tuning(tuning)
{
    Engine::CXMLFile file;
    for (const Engine::CXMLNode& partNode : file.Load(path).GetChildren())
    {
        TutorialPart& part = m_parts.emplace_back();
        part.id =
            static_cast<int32_t>(std::strtol(partNode.GetAttributes().GetValueOrEmpty("id").c_str(), nullptr, 10));
        for (const Engine::CXMLNode& stepNode : partNode.GetChildren())
            part.steps.emplace_back(stepNode.GetAttributes(), places);
    }
}

TutorialPart* Tutorial::GetPart()
{
    return !m_finished && m_currentPart < std::ssize(m_parts) ? &m_parts[m_currentPart] : nullptr;
}

TutorialStep* Tutorial::GetStep()
{
    TutorialPart* part = GetPart();
    return part && part->currentStep < std::ssize(part->steps) ? &part->steps[part->currentStep] : nullptr;
}

const TutorialStep* Tutorial::GetStep() const
{
    return const_cast<Tutorial*>(this)->GetStep();
}

void Tutorial::Finish()
{
    HideShowPlaceObject();
    m_finished = true;
}

void Tutorial::HideShowPlaceObject() const
{
    if (const CPlaceObjectNode* object = GetShowPlaceObject())
    {
        object->SetAlpha(0);
        object->SetHidden(true);
    }
}

void Tutorial::Update(double time, double step)
{
    TutorialPart* part = GetPart();
    if (!part)
        return;
    if (TutorialStep* current = GetStep(); current && current->Update(m_tuning, time, step))
        ++part->currentStep;
    MoveOnIfPartIsOver(*part);
}

void Tutorial::AdvanceIfStepEnding()
{
    AdvanceIf(&TutorialStep::IsEnding);
}

void Tutorial::AdvanceIfStepAnswered()
{
    // Only the step that the conversation answered: any other, the panel's included, goes on waiting as it stands.
    const TutorialStep* step = GetStep();
    if (step && step->IsAnswered())
        LeaveStep(*GetPart());
}

void Tutorial::AdvanceIf(bool (TutorialStep::*isOver)() const)
{
    TutorialPart* part = GetPart();
    if (!part)
        return;
    TutorialStep* step = GetStep();
    if (step && (step->*isOver)())
    {
        LeaveStep(*part);
        return;
    }
    if (step && step->GetScript().onlyInInventory)
        step->SkipDelay();
    MoveOnIfPartIsOver(*part);
}

void Tutorial::LeaveStep(TutorialPart& part)
{
    HideShowPlaceObject();
    ++part.currentStep;
    MoveOnIfPartIsOver(part);
}

void Tutorial::MoveOnIfPartIsOver(TutorialPart& part)
{
    if (part.currentStep >= std::ssize(part.steps))
        part.finished = true;
    if (part.finished && ++m_currentPart >= std::ssize(m_parts))
        m_finished = true;
}

void Tutorial::OnClick()
{
    if (TutorialStep* step = GetStep())
        step->OnClick();
}

void Tutorial::OnObjectClicked(std::string_view name)
{
    if (TutorialStep* step = GetStep())
        step->OnObjectClicked(name);
}

void Tutorial::OnButtonClicked(int32_t controlID)
{
    if (TutorialStep* step = GetStep())
        step->OnButtonClicked(controlID);
}

void Tutorial::OnMapLocationClicked(int32_t position)
{
    if (TutorialStep* step = GetStep())
        step->OnMapLocationClicked(position);
}

void Tutorial::Notify(std::string_view blockName)
{
    if (TutorialStep* step = GetStep())
        step->Notify(blockName);
}

void Tutorial::ReleaseCoinsWindowWait()
{
    if (TutorialStep* step = GetStep())
        step->ReleaseCoinsWindowWait();
}

void Tutorial::NudgeHint()
{
    if (TutorialStep* step = GetStep())
        step->Nudge();
}

bool Tutorial::IsClickAllowed(std::string_view objectName, int32_t controlID, bool inInventory) const
{
    return !IsActive() || GetStep()->IsClickAllowed(objectName, controlID, inInventory);
}

bool Tutorial::IsMapLocationAllowed(int32_t position) const
{
    const int32_t wanted = GetMapLocationToClick();
    return wanted == kNone || wanted == position;
}

int32_t Tutorial::GetMapLocationToClick() const
{
    return IsActive() ? GetStep()->GetScript().mapLocationToClick : kNone;
}

std::optional<TutorialTarget> Tutorial::GetObjectToFind() const
{
    if (!IsActive() || GetStep()->GetScript().objectToClick.IsEmpty())
        return std::nullopt;
    const TutorialStep::Script& script = GetStep()->GetScript();
    return TutorialTarget{script.objectToClick, script.onlyInBackground, script.onlyInInventory};
}

bool Tutorial::IsClickToContinueStep() const
{
    return IsActive() && GetStep()->GetScript().clickToContinue;
}

bool Tutorial::IsWaitingForCoinsWindow() const
{
    return IsActive() && GetStep()->IsWaitingForCoinsWindow();
}

std::string_view Tutorial::GetText() const
{
    return IsActive() ? std::string_view(GetStep()->GetScript().textId) : std::string_view();
}

float Tutorial::GetHintAlpha() const
{
    return IsActive() ? GetStep()->GetHintAlpha() : 0.0f;
}

float Tutorial::GetHintShake() const
{
    return IsActive() ? GetStep()->GetHintShake() : 0.0f;
}

bool Tutorial::IsHintFading() const
{
    return IsActive() && GetStep()->IsHintFading();
}

bool Tutorial::IsHintFadingIn() const
{
    return IsActive() && GetStep()->IsHintFadingIn();
}

CPlaceObjectNode* Tutorial::GetShowPlaceObject() const
{
    return IsActive() ? GetStep()->GetScript().showPlaceObject : nullptr;
}

void Tutorial::Serialize(Engine::CArchive& archive)
{
    if (archive.IsWriting())
        AdvanceIf(&TutorialStep::IsOverForSaving);
    SerializeFixedCount(archive, m_parts.size());
    for (TutorialPart& part : m_parts)
        part.Serialize(archive);
    SerializeIndex(archive, m_currentPart);
    archive.Serialize(m_finished);
}
