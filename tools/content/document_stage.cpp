#include "tools/content/stages.h"

namespace Content
{
namespace
{

Products CopyExpanded(const Document& document, const std::string& stem)
{
    return {TextProduct(stem + ".xml", document.root.ToXml(true))};
}

/// The game reads all tuning values from the attributes of one element; the sources keep them by topic.
Job PlanTuning(const Sources& sources)
{
    Element values{.tag = "values"};
    for (const std::string& name : sources.List("tuning", ".xml"))
    {
        const auto document = sources.Open(name);
        for (const Element& topic : document->root.children)
            for (const auto& [key, value] : topic.attributes)
            {
                if (values.Has(key))
                    topic.Fail("'%s' is set in another place too", key);
                values.Set(key, value);
            }
    }

    const std::string xml = Element{.tag = "game", .children = {values}}.ToXml();
    return {"tuning", xml, [=] { return Products{TextProduct("xml/game.xml", xml)}; }};
}

} // namespace

Jobs PlanDocuments(const Sources& sources)
{
    Jobs jobs = sources.JobPerDocument("xml", ".xml", CopyExpanded);
    jobs.push_back(PlanTuning(sources));
    return jobs;
}

} // namespace Content
