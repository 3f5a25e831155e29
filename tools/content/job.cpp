#include "tools/content/job.h"

namespace Content
{

Product TextProduct(std::string name, std::string_view text)
{
    return {std::move(name), {text.begin(), text.end()}};
}

std::mutex& EngineMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sources::Sources(std::filesystem::path folder) : m_folder(std::move(folder))
{
    std::vector<Element> documents;
    for (const std::string_view extension : {".svg", ".xml"})
        for (const std::string& name : List("library", extension))
            documents.push_back(Element::Load(PathOf(name)));
    m_library.Absorb(std::move(documents));
}

std::vector<std::string> Sources::List(std::string_view subfolder, std::string_view extension) const
{
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(subfolder), noSuchFolder))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(m_folder).generic_string());
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<const Document> Sources::Open(std::string_view name) const
{
    return std::make_shared<Document>(Element::Load(PathOf(name)), m_library);
}

Jobs Sources::JobPerDocument(std::string_view subfolder, std::string_view extension,
                             Products (*make)(const Document&, const std::string&)) const
{
    Jobs jobs;
    for (const std::string& name : List(subfolder, extension))
    {
        const auto document = Open(name);
        const std::string stem = name.substr(0, name.size() - extension.size());
        jobs.push_back({name, document->Fingerprint(), [=] { return make(*document, stem); }});
    }
    return jobs;
}

} // namespace Content
