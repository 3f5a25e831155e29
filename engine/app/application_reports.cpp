// What the log says of the machine and of the loaded files.

#include "engine/app/application.h"
#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/sound/sample_registry.h"
#include "engine/sound/sound_manager.h"
#include "particles/glim_file_manager.h"
#include "platform/processor.h"
#include "platform/system_info.h"
#include "sdk/place/map_file.h"
#include "sdk/place/place_file_manager.h"

namespace Engine
{
namespace
{
void ReportApplication(std::string_view title)
{
    const ScopedLogSection section("Application Info");
    CLog& log = CLog::Instance();
    const Platform::LocalTime now = Platform::GetLocalTime();
    const int offset = std::abs(now.minutesAheadOfGmt);
    log.WriteLine("Name : %s", title);
    log.WriteLine("Compiled at : %s, %s", __DATE__, __TIME__);
    log.WriteLine("Date/Time: %s", FormatString("%d-%02d-%02d %02d:%02d:%02d GMT%c%d:%02d", now.year, now.month,
                                                now.day, now.hour, now.minute, now.second,
                                                now.minutesAheadOfGmt >= 0 ? '+' : '-', offset / 60, offset % 60));
}

void ReportOperatingSystem()
{
    constexpr int kUnixPlatform = 4;
    const ScopedLogSection section("Operation System Info");
    CLog& log = CLog::Instance();
    const Platform::SystemVersion version = Platform::GetSystemVersion();
    log.WriteLine("Version : %d.%d", version.major, version.minor);
    log.WriteLine("Patch Version : %s", version.patch);
    log.WriteLine("Build Number : %d", version.build);
    log.WriteLine("Platform : %d", kUnixPlatform);
}

void ReportProcessor()
{
    // The signature packs stepping, model, family and type into four bits each, from the lowest.
    const uint32_t signature = Platform::ReadProcessorLeaf(1).eax;
    const auto field = [signature](int index) { return signature >> (4 * index) & 0xF; };

    const ScopedLogSection section("System Info");
    CLog& log = CLog::Instance();
    log.WriteLine("Number of Processors : %d", Platform::CountProcessors());
    log.WriteLine("Processor Type : %d", field(3));
    log.WriteLine("Processor Architecture : %d", 8 * sizeof(void*));
    log.WriteLine("Processor Level : %d", field(2));
    log.WriteLine("Processor Revision : %d", field(1) << 8 | field(0));
}

void ReportMemory()
{
    constexpr int kMegabyteShift = 20;
    const ScopedLogSection section("Memory Status");
    CLog& log = CLog::Instance();
    const auto [total, available, totalSwap, availableSwap] = Platform::GetMemoryStatus();
    log.WriteLine("Memory Load : %d%%", total ? (total - available) * 100 / total : 0);
    log.WriteLine("Total Physically : %u MB", total >> kMegabyteShift);
    log.WriteLine("Avail. Physically : %u MB", available >> kMegabyteShift);
    log.WriteLine("Total Page File : %u MB", totalSwap >> kMegabyteShift);
    log.WriteLine("Avail. Page File : %u MB", availableSwap >> kMegabyteShift);
    log.WriteLine("Total Virtual : %u MB", (total + totalSwap) >> kMegabyteShift);
    log.WriteLine("Avail. Virtual : %u MB", (available + availableSwap) >> kMegabyteShift);
}

struct MemoryUse
{
    size_t videoBytes = 0;
    int textures = 0;
    size_t systemBytes = 0;
    int bitmaps = 0;

    void Add(const Graphics::CSprFile& file)
    {
        for (int index = 0; index < file.GetImageCount(); ++index)
        {
            const Graphics::SprFile::CImage& image = file.GetImage(index);
            if (image.HasTexture())
            {
                videoBytes += image.texture->GetTexture()->GetVideoMemorySize();
                ++textures;
            }
            if (image.bitmap->HasPixels())
            {
                systemBytes += sizeof(uint32_t) * image.bitmap->GetWidth() * image.bitmap->GetHeight();
                ++bitmaps;
            }
        }
    }

    void Add(const Particles::CGlimFile& file)
    {
        const auto memory = file.GetKitFile().GetTextureMemory();
        videoBytes += static_cast<size_t>(memory.video);
        systemBytes += static_cast<size_t>(memory.system);
    }

    CString InFull() const
    {
        return FormatString("Video Memory : %u, Textures : %d, System Memory : %u, Bitmaps : %d", videoBytes, textures,
                            systemBytes, bitmaps);
    }

    CString InBrief() const { return FormatString("Video Memory : %u, System Memory : %u", videoBytes, systemBytes); }
};

void ReportFile(std::string_view path, std::string_view detail)
{
    CLog::Instance().WriteLine(detail.empty() ? "'%s'" : "'%s' (%s)", path, detail);
}

template <class File>
CString Describe(const File&)
{
    return {};
}

CString Describe(const CPlaceFile& place)
{
    CString names;
    for (const Graphics::CSprFile* sprites : place.GetSpriteFiles())
        names += (names.IsEmpty() ? "" : ", ") + sprites->GetName();
    return names;
}

template <class File>
void ReportFiles(std::string_view manager, const ResourceMap<File>& files)
{
    if (files.IsEmpty())
        return;
    const ScopedLogSection section(manager);
    for (const auto& [path, entry] : files)
        ReportFile(path, Describe(*entry.file));
}

template <class File>
void ReportMemoryOfFiles(std::string_view manager, const ResourceMap<File>& files,
                         CString (MemoryUse::*describe)() const)
{
    if (files.IsEmpty())
        return;
    const ScopedLogSection section(manager);
    MemoryUse total;
    for (const auto& [path, entry] : files)
    {
        MemoryUse use;
        use.Add(*entry.file);
        total.Add(*entry.file);
        ReportFile(path, (use.*describe)());
    }
    CLog::Instance().WriteLine("%s", (total.*describe)());
}

void ReportVideoMemory()
{
    const ScopedLogSection section("Video Memory");
    int32_t total = 0;
    int32_t free = 0;
    GetVideoMemory(total, free);
}
} // namespace

void CApplication::ReportSystemInfo() const
{
    ReportApplication(m_title);
    ReportOperatingSystem();
    ReportProcessor();
    ReportMemory();
}

void CApplication::ReportResources() const
{
    const ScopedLogSection section("CApplication::ReportResources()");
    if (const Sound::CSampleRegistry* samples = Sound::CSoundManager::Instance().GetRegistry())
        ReportFiles("SampleFileManager", samples->GetSamples());
    if (!m_graphics)
        return;

    ReportFiles("PlaceFileManager", m_graphics->GetFileManager<PlaceFileManager>().GetCache());
    ReportMemoryOfFiles("SprFileManager", m_graphics->GetSprFileManager().GetCache(), &MemoryUse::InFull);
    ReportFiles("MapFileManager", m_graphics->GetFileManager<CMapFileManager>().GetCache());
    if (m_particleManager)
        ReportMemoryOfFiles("GlimFileManager", m_particleManager->GetCache(), &MemoryUse::InBrief);
    ReportVideoMemory();
    CLog::Instance().WriteLine("Device Objects : %d", m_graphics->GetDeviceObjects().GetCount());
}
} // namespace Engine
