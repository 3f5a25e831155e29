#include "tools/content/content_build.h"

#include "tools/authoring/package/package_writer.h"
#include "tools/content/stages.h"

#include <thread>

namespace Content
{
namespace
{

struct Stage
{
    const char* name;
    Jobs (*plan)(const Sources&);
};

// The longest jobs come first, so that they overlap the rest.
constexpr Stage kStages[] = {
    {"films", PlanFilms},     {"text and fonts", PlanLocale}, {"sprites", PlanSprites},
    {"places", PlanPlaces},   {"sounds", PlanSounds},         {"particles", PlanParticles},
    {"stories", PlanStories}, {"documents", PlanDocuments},   {"maps", PlanMaps},
};

struct StageProgress
{
    std::atomic<int> left = 0;
    std::atomic<int> made = 0;
};

struct Task
{
    Job job;
    size_t stage;
    Products products;
    std::string error;
};

/// Returns whether the job had to be done.
bool Run(Task& task, const ProductCache& cache)
{
    try
    {
        if (std::optional<Products> known = cache.Find(task.job))
        {
            task.products = std::move(*known);
            return false;
        }
        task.products = task.job.make();
        cache.Store(task.job, task.products);
    }
    catch (const std::exception& error)
    {
        task.error = fmt::format("{}: {}\n", task.job.name, error.what());
    }
    return true;
}

void RunAll(std::vector<Task>& tasks, const ProductCache& cache)
{
    StageProgress stages[std::size(kStages)];
    for (const Task& task : tasks)
        ++stages[task.stage].left;

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < tasks.size(); index = next++)
        {
            StageProgress& stage = stages[tasks[index].stage];
            stage.made += Run(tasks[index], cache);
            if (--stage.left == 0 && stage.made > 0)
                fmt::print("Content: {}, {} made\n", kStages[tasks[index].stage].name, stage.made.load());
        }
    };

    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

} // namespace

Products BuildContent(const Sources& sources, const ProductCache& cache)
{
    std::vector<Task> tasks;
    for (size_t stage = 0; stage < std::size(kStages); ++stage)
        for (Job& job : kStages[stage].plan(sources))
            tasks.push_back({std::move(job), stage});
    RunAll(tasks, cache);

    Products products;
    std::string errors;
    for (Task& task : tasks)
    {
        std::ranges::move(task.products, std::back_inserter(products));
        errors += task.error;
    }
    if (!errors.empty())
        throw Engine::CException(errors);
    return products;
}

void WritePackages(const Products& products, const std::filesystem::path& folder)
{
    for (const auto& [name, localised] : {std::pair{"DuskWeave.pak", false}, std::pair{"DuskWeaveEN.pak", true}})
    {
        Authoring::CPackageWriter package;
        for (const Product& product : products)
            if (product.localised == localised)
                package.Add(product.name, product.bytes);
        ReplaceFile(folder / name, package.ToBytes());
    }
}

} // namespace Content
