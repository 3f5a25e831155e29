#include "engine/sound/sample_bank.h"

#include "engine/core/exception.h"
#include "engine/core/resource_path.h"
#include "engine/core/xml_file.h"
#include "engine/sound/drivers/sound_driver.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_resource_holder.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/sound_part_data.h"

#include <algorithm>
#include <set>

namespace Engine::Sound
{
namespace
{

template <class Record>
void ReadRecord(const CXMLNode& element, const char* kind, std::vector<Record>& records, std::set<CString>& usedFiles)
{
    Record record;
    record.Read(element.GetAttributes());
    if (std::ranges::count(records, record.id, &Record::id) > 0)
        throw CException("Duplicate %s found (ID = '%s')", kind, record.id);
    if (!usedFiles.insert(record.file).second)
        throw CException("Duplicate file name found '%s' in sample '%s'", record.file, record.id);
    records.push_back(std::move(record));
}

void ReadRecords(const CXMLNode& partElement, CSoundPartData& part, std::set<CString>& usedFiles)
{
    for (const CXMLNode& element : partElement.GetChildren())
    {
        if (element.GetName() == "sample")
            ReadRecord(element, "sample", part.effects, usedFiles);
        else if (element.GetName() == "music")
            ReadRecord(element, "music", part.music, usedFiles);
        else
            throw CException("Sound::CSampleBank::Load(...) : FAILED : Unknown element '%s'", element.GetName());
    }
}

} // namespace

void CSampleBank::InstallTick()
{
    const SoundLock lock;
    if (CSoundDriver* const driver = CSoundManager::Instance().GetDriver())
        driver->SetTickListener(this);
}

void CSampleBank::LoadFile(std::string_view fileName, bool reload)
{
    CXMLFile document;
    Load(document.Load(fileName), reload);
}

void CSampleBank::Load(const CXMLNode& root, bool reload)
{
    if (reload)
        EmptyParts();

    {
        const SoundLock lock;
        ReadSettings(root);
        const CXMLNode* const parts = root.FindNextChild("parts");
        if (!parts)
            return;
        ReadParts(*parts, reload);
        ResolvePaths();
    }

    if (reload)
        for (const auto& part : m_parts)
            part->AttachSamples(false);
}

void CSampleBank::Unload()
{
    const SoundLock lock;
    CSoundDriver* const driver = CSoundManager::Instance().GetDriver();
    if (driver && driver->GetTickListener() == this)
        driver->SetTickListener(nullptr);

    for (const auto& part : m_parts)
    {
        part->Clear();
        part->bank = nullptr;
    }
    m_parts.clear();
    m_channels = {};
}

CRefPointer<CSoundPart> CSampleBank::GetPart(std::string_view name)
{
    std::shared_ptr<CSoundPartData> part = FindPart(name);
    if (!part)
        throw CException("Can't find sound part '%s'", name);
    return MakeRef<CSoundPart>(std::move(part));
}

void CSampleBank::Tick(float elapsedSeconds)
{
    float duckFactor = 1.0f;
    for (const auto& part : m_parts)
    {
        part->DropReleasedGroups();
        duckFactor = std::min(duckFactor, part->GetDuckFactor());
    }

    const float fadeStep = m_musicFadeDuration > 0.0f ? elapsedSeconds / m_musicFadeDuration : 1.0f;
    for (const auto& part : m_parts)
        TickMusic(*part, duckFactor, fadeStep);
}

std::shared_ptr<CSoundPartData> CSampleBank::FindPart(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_parts, [name](const auto& part) { return part->name == name; });
    return found == m_parts.end() ? nullptr : *found;
}

void CSampleBank::EmptyParts()
{
    {
        const SoundLock lock;
        for (const auto& part : m_parts)
            part->Clear();
    }
    for (const auto& part : m_parts)
        if (SampleResourceHolder* const holder = part->holder.Get())
            holder->ReleaseAll();
}

void CSampleBank::ReadSettings(const CXMLNode& root)
{
    const CXMLAttrList& attributes = root.GetAttributes();
    if (const CXMLAttr* const duration = attributes.TryGet("music_fade_duration"))
        duration->TryGetFloatValue(m_musicFadeDuration);
    if (const CXMLAttr* const crossFade = attributes.TryGet("music_cross_fade"))
        crossFade->TryGetBoolValue(m_musicCrossFade);
    if (const CXMLAttr* const prefix = attributes.TryGet("file_prefix"))
        m_filePrefix = prefix->GetValue();
}

void CSampleBank::ReadParts(const CXMLNode& parts, bool reload)
{
    std::set<CString> usedNames;
    std::set<CString> usedFiles;
    for (const CXMLNode* const element : parts.FindChildren("part"))
    {
        const CString& name = element->GetAttributes().Get("name").GetValue();
        std::shared_ptr<CSoundPartData> part = FindPart(name);
        if (reload && !part)
            throw CException("Sound part '%s' can't be found", name);
        if (!usedNames.insert(name).second || (!reload && part))
            throw CException("Sound part '%s' is duplicated", name);

        if (!part)
        {
            part = m_parts.emplace_back(std::make_shared<CSoundPartData>());
            part->bank = this;
            part->name = name;
        }
        ReadRecords(*element, *part, usedFiles);
    }
}

void CSampleBank::ResolvePaths()
{
    const auto resolve = [this](CSampleAttributes& record) { record.path = m_filePrefix + record.file; };
    for (const auto& part : m_parts)
    {
        std::ranges::for_each(part->effects, resolve);
        std::ranges::for_each(part->music, resolve);
    }
}

bool CSampleBank::IsCurrent(const CMusicAttributes& track) const
{
    return m_channels.IsCurrent(NormalizeResourcePath(track.group.GetCreated()->GetName()));
}

void CSampleBank::TickMusic(const CSoundPartData& part, float duckFactor, float fadeStep)
{
    const auto isFadingOut = [this](const CMusicAttributes& track) { return track.IsSounding() && !IsCurrent(track); };
    const bool mayFadeIn = m_musicCrossFade || std::ranges::none_of(part.music, isFadingOut);

    for (const CMusicAttributes& track : part.music)
    {
        const SoundGroupBase* const group = track.group.GetCreated();
        if (!group)
            continue;

        for (const auto& voice : group->GetVoices())
            voice->SetPartGain(duckFactor);
        if (!IsCurrent(track))
            track.FadeOut(fadeStep);
        else if (mayFadeIn)
            track.FadeIn(fadeStep, m_tickRandom);
    }
}

} // namespace Engine::Sound
