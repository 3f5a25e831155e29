#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "particles/kit/glim_exception.h"
#include "particles/kit/loaded_file.h"

namespace GlimParticles
{
namespace
{

/// Lets the engine's archive read the host's stream.
class CHostStream final : public Engine::CStream
{
public:
    explicit CHostStream(IGlimStream& stream) : m_stream(stream) {}

    int32_t Read(void* buffer, int32_t count) override { return m_stream.Read(buffer, count); }
    int32_t Write(const void* buffer, int32_t count) override { return m_stream.Write(buffer, count); }
    void Seek(int32_t offset, Engine::SeekOrigin origin) override { m_stream.Seek(offset, origin); }
    int32_t Tell() override { return m_stream.Tell(); }

private:
    IGlimStream& m_stream;
};

class CParticleLibrary final : public IGlimParticleLibrary
{
public:
    explicit CParticleLibrary(std::uint32_t flags) : m_context{flags} {}

    void Init(GlimGraphics::IDevice& device, IGlimShapeProvider* shapeProvider) override
    {
        m_context.shapeProvider = shapeProvider;
        m_context.quads.Open(device, (m_context.flags & LibraryFlag::ShortVertices) != 0);
    }

    void Done() override { m_context.quads.Close(); }
    int GetCapacity() const override { return CQuadStream::kCapacity; }

    std::unique_ptr<IGlimFile> LoadFromStream(IGlimStream& stream) override
    {
        try
        {
            CHostStream source(stream);
            return Load(source, "");
        }
        catch (const CGlimException&)
        {
            throw;
        }
        catch (const Engine::CException& error)
        {
            throw CGlimException(error.GetMessage());
        }
    }

    std::unique_ptr<IGlimFile> LoadFromFile(std::string_view path) override
    {
        Engine::CFileManager::CFile file;
        if (!file.Open(path))
            throw CGlimException("Unable to open .glim file '%s'", path);
        return Load(file, Engine::FormatString("'%s'", path));
    }

private:
    std::unique_ptr<IGlimFile> Load(Engine::CStream& source, std::string_view quotedName)
    {
        // Every count is checked against the stream's end, which is cheap only in memory.
        Engine::CMemoryStream stream(source.ReadToEnd());
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
        Document document;
        archive.Serialize(document);
        if (stream.BytesLeft() != 0)
            throw CGlimException("Invalid or corrupted .glim file %s", quotedName);
        return std::make_unique<CLoadedFile>(m_context, std::move(document));
    }

    LibraryContext m_context;
};

} // namespace

std::unique_ptr<IGlimParticleLibrary> CreateParticleLibrary(std::uint32_t version, std::uint32_t flags)
{
    const auto dotted = [](std::uint32_t word) {
        return Engine::FormatString("%d.%d.%d", word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF);
    };
    if (version != kGlimVersion)
        throw CGlimException("Incompatible Glim.dll and SDK version (DLL = %s, SDK = %s)", dotted(version),
                             dotted(kGlimVersion));
    return std::make_unique<CParticleLibrary>(flags);
}

} // namespace GlimParticles
