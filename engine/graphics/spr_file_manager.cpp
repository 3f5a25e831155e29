#include "engine/graphics/spr_file_manager.h"

#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/graphics/graphics.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{

constexpr int32_t kHeaderBufferSize = 0x4000;
constexpr int32_t kPixelBufferSize = 0x40000;

void OpenSprFile(CFile& file, std::string_view path)
{
    if (!file.Open(path))
        throw CException("Unable to open .spr file '%s'", path);
}

/// Brings pixels and textures in line with the pages' used flags, a page at a time.
class CTexturePreparation final : public ILoadingTask
{
public:
    CTexturePreparation(CRefPointer<SprFileManager> manager, LoadingMode mode)
        : m_manager(std::move(manager)), m_mode(mode)
    {
    }

    void Build() override
    {
        m_jobs.clear();
        for (const auto& [path, entry] : m_manager->GetCache())
            if (m_mode == LoadingMode::All || entry.file->IsResident() == (m_mode == LoadingMode::Resident))
                for (int index = 0; index < entry.file->GetImageCount(); ++index)
                    AddJobs(entry.file, entry.file->GetImage(index));
    }

    int Count() const override { return static_cast<int>(m_jobs.size()); }

    void Run(int index) override
    {
        const Job& job = m_jobs.at(index);
        if (job.kind == JobKind::Pixels)
            LoadPixels(job);
        else
            job.file->CreateImageTexture(*job.image);
    }

    void Finish() override
    {
        m_jobs.clear();
        m_source.Close();
        m_openFile.Reset();
        m_buffer = std::vector<uint8_t>();
    }

private:
    enum class JobKind
    {
        Pixels,
        Texture
    };

    struct Job
    {
        CRefPointer<CSprFile> file;
        SprFile::CImage* image;
        JobKind kind;
    };

    void AddJobs(const CRefPointer<CSprFile>& file, SprFile::CImage& image)
    {
        const bool hasPixels = image.bitmap->HasPixels();
        const bool pixelsAreWrong = image.used ? !image.HasTexture() && !hasPixels : hasPixels;
        if (pixelsAreWrong && !file->IsBuiltInMemory())
            m_jobs.push_back({file, &image, JobKind::Pixels});
        // An unused page also drops a texture that a mode change has invalidated: it would come back without pixels.
        if (image.used ? !image.HasTexture() : static_cast<bool>(image.texture))
            m_jobs.push_back({file, &image, JobKind::Texture});
    }

    void LoadPixels(const Job& job)
    {
        if (job.file != m_openFile)
        {
            m_openFile.Reset();
            m_source.Close();
            OpenSprFile(m_source, job.file->GetName());
            m_openFile = job.file;
        }
        m_buffer.resize(kPixelBufferSize);
        CBufferedStream stream(m_source, m_buffer);
        CSprFile::LoadImagePixels(*job.image, stream, m_source.GetMappedBytes().data());
    }

    CRefPointer<SprFileManager> m_manager;
    LoadingMode m_mode;
    std::vector<Job> m_jobs;
    CRefPointer<CSprFile> m_openFile;
    CFile m_source;
    std::vector<uint8_t> m_buffer;
};

} // namespace

CRefPointer<CSprFile> SprFileManager::Open(std::string_view path, bool deferred)
{
    CRefPointer<CSprFile> file = m_cache.Find(path);
    if (!file)
    {
        CFile source;
        OpenSprFile(source, path);
        CBufferedStream stream(source, deferred ? kHeaderBufferSize : kPixelBufferSize);
        CArchive archive(stream, CArchive::Mode::Read);
        file = MakeRef<CSprFile>(m_graphics, path);
        file->Read(archive);
        if (!deferred)
            file->CreateTextures(stream, source.GetMappedBytes().data());
    }
    Insert(*file);
    return file;
}

void SprFileManager::Insert(CSprFile& file)
{
    m_cache.Insert(file.GetName(), &file);
}

void SprFileManager::Unload(const CSprFile& file)
{
    m_cache.Release(file.GetName());
}

CRefPointer<ILoadingTask> SprFileManager::CreateTaskSource(LoadingMode mode)
{
    return MakeRef<CTexturePreparation>(this, mode);
}

SprResourceHolder::SprResourceHolder(CGraphics& graphics) : m_manager(&graphics.GetSprFileManager()) {}

SprFileManager& SprResourceHolder::GetManager() const
{
    if (!m_manager.IsAlive())
        throw CException("SprResourceHolder : FAILED : The graphics object is gone");
    return *m_manager.Get();
}

CRefPointer<CSprFile> SprResourceHolder::LoadSprFile(std::string_view path, bool deferred)
{
    CRefPointer<CSprFile> file = GetManager().Open(path, deferred);
    Attach(*file);
    return file;
}

void SprResourceHolder::Adopt(CSprFile& file)
{
    GetManager().Insert(file);
    Attach(file);
}

void SprResourceHolder::Attach(CSprFile& file)
{
    if (std::find(m_loads.begin(), m_loads.end(), &file) == m_loads.end())
        m_distinctFiles.emplace_back(&file);
    m_loads.emplace_back(&file);
}

void SprResourceHolder::Unload(const CSprFile& file)
{
    // The cache's count goes down even for a load that came through another holder: the caller says a use is over.
    if (SprFileManager* manager = m_manager.Get())
        manager->Unload(file);
    const auto load = std::find(m_loads.begin(), m_loads.end(), &file);
    if (load == m_loads.end())
        return;
    const CRefPointer<CSprFile> held = *load;
    m_loads.erase(load);
    if (std::ranges::find(m_loads, held) == m_loads.end())
        std::erase(m_distinctFiles, held);
}

void SprResourceHolder::Clear()
{
    while (!m_loads.empty())
        Unload(*m_loads.front());
}

} // namespace Engine::Graphics
