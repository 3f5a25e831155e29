#include "sdk/place/place_file_manager.h"

#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/core/log.h"

using namespace Engine;

namespace
{

class CPrepareMeshesTask final : public ILoadingTask
{
public:
    CPrepareMeshesTask(PlaceFileManager& manager, LoadingMode mode) : m_manager(&manager), m_mode(mode) {}

    void Build() override
    {
        m_count = 0;
        for (const auto& [path, entry] : m_manager->GetCache())
            m_count += IsWaiting(*entry.file);
    }

    int Count() const override { return m_count; }

    void Run(int) override
    {
        for (const auto& [path, entry] : m_manager->GetCache())
        {
            if (IsWaiting(*entry.file))
                return entry.file->PrepareMeshes();
        }
    }

    void Finish() override { m_count = 0; }

private:
    bool IsWaiting(const CPlaceFile& file) const
    {
        const LoadingMode excluded = file.IsResident() ? LoadingMode::NonResident : LoadingMode::Resident;
        return !file.AreMeshesPrepared() && m_mode != excluded;
    }

    CRefPointer<PlaceFileManager> m_manager;
    LoadingMode m_mode;
    int m_count = 0;
};

} // namespace

CRefPointer<CPlaceFile> PlaceFileManager::Load(std::string_view path, PlaceLoadMode mode)
{
    CRefPointer<CPlaceFile> file = GetCache().Find(path);
    if (!file)
    {
        file = ReadFile(path, mode);
        file->FinishLoading(mode);
    }
    GetCache().Insert(path, file);
    return file;
}

CRefPointer<CPlaceFile> PlaceFileManager::ReadFile(std::string_view path, PlaceLoadMode mode) const
{
    CFileManager::CFile stream;
    if (!stream.Open(path))
        throw CException("Unable to open .place file '%s'", path);
    // Counts are checked against the size all the way through, which is slow to ask of a file on disk.
    CMemoryStream content(stream.ReadToEnd());
    CArchive archive(content, CArchive::Mode::Read);

    auto file = MakeRef<CPlaceFile>(GetGraphics(), path);
    file->AssignGeneratedClass(path);
    file->Read(archive, mode, m_dropObjectIDs);
    if (content.Tell() != content.Size())
        throw CException("Invalid or corrupted .place file '%s' (Position = %d, Expected = %d)", path, content.Tell(),
                         content.Size());
    return file;
}

CRefPointer<CPlaceFile> PlaceFileManager::Find(std::string_view path) const
{
    CRefPointer<CPlaceFile> file = GetCache().Find(path);
    if (!file)
        ThrowNotFound(path);
    return file;
}

void PlaceFileManager::ThrowNotFound(std::string_view path)
{
    LogAndThrow("Couldn't find place file '%s'", path);
}

void PlaceFileManager::Release(const CPlaceFile& file)
{
    GetCache().Release(file.GetName());
}

CRefPointer<ILoadingTask> PlaceFileManager::CreatePrepareTask(LoadingMode mode)
{
    return MakeRef<CPrepareMeshesTask>(*this, mode);
}
