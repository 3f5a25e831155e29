#include "tools/content/encoder.h"
#include "tools/content/stages.h"
#include "tools/content/synthesiser.h"

namespace Content
{
namespace
{

constexpr char kMusicFadeSeconds[] = "1.5";

std::vector<uint8_t> EncodeOgg(std::span<const int16_t> samples)
{
    Encoder encoder(fmt::format("oggenc --quiet --raw --raw-rate={} --serial=1 --quality=3", kSampleRate));
    encoder.Feed(samples);
    return encoder.Finish();
}

Job PlanRecord(const Element& record, const Document& document)
{
    const std::string name = "ogg/" + record.Text("file") + ".ogg";
    const Element sound = document.library.GetDefinition(record.Text("d:play").substr(1), record);
    const int transposition = record.Integer("d:transpose", 0);
    const bool looping = record.Text("loop", record.tag == "music" ? "yes" : "no") == "yes";
    return {name, fmt::format("{} {} {}", sound.ToXml(), transposition, looping), [=] {
                return Products{{name, EncodeOgg(Synthesise(sound, transposition, looping))}};
            }};
}

} // namespace

Jobs PlanSounds(const Sources& sources)
{
    Jobs jobs;
    std::map<std::string, Element> partsByName;
    for (const std::string& name : sources.List("sound", ".xml"))
    {
        const auto document = sources.Open(name);
        for (const Element& source : document->root.children)
        {
            Element& part =
                partsByName.try_emplace(source.Text("name"), Element{"part", source.attributes}).first->second;
            for (Element record : source.children)
            {
                record.Set("file", source.Text("name") + '/' + record.Text("id"));
                jobs.push_back(PlanRecord(record, *document));
                part.children.push_back(std::move(record));
            }
        }
    }

    Element parts{.tag = "parts"};
    for (const auto& entry : partsByName)
        parts.children.push_back(entry.second);
    const std::string bank = Element{"sounds", {{"music_fade_duration", kMusicFadeSeconds}}, {parts}}.ToXml(true);
    jobs.push_back({"the sample bank", bank, [=] { return Products{TextProduct("xml/sound.xml", bank)}; }});
    return jobs;
}

} // namespace Content
