#pragma once

#include "tools/content/library.h"

#include <functional>
#include <mutex>

namespace Content
{

/// A file of the finished game, under the name by which the engine asks for it.
struct Product
{
    std::string name;
    std::vector<uint8_t> bytes;
    /// Goes into the language package.
    bool localised = false;
};

using Products = std::vector<Product>;

Product TextProduct(std::string name, std::string_view text);

/// One piece of work. Jobs run side by side, and one whose fingerprint has been seen before is not run again.
struct Job
{
    std::string name;
    /// Everything that the products depend on.
    std::string fingerprint;
    std::function<Products()> make;
};

using Jobs = std::vector<Job>;

/// Held while a job uses the engine's documents and scenes, which belong to one thread at a time.
std::mutex& EngineMutex();

/// The folder of sources, with its common library loaded.
class Sources
{
public:
    explicit Sources(std::filesystem::path folder);

    /// The names of the files below a subfolder that have the extension, sorted: "place/chapter3/map.svg".
    std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;
    std::filesystem::path PathOf(std::string_view name) const { return m_folder / name; }
    std::shared_ptr<const Document> Open(std::string_view name) const;

    /// A job for each listed document. `make` also gets the document's name without its extension.
    Jobs JobPerDocument(std::string_view subfolder, std::string_view extension,
                        Products (*make)(const Document&, const std::string& stem)) const;

private:
    std::filesystem::path m_folder;
    Library m_library;
};

} // namespace Content
