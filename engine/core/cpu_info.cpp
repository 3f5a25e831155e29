#include "engine/core/cpu_info.h"

#include "engine/core/log.h"

namespace Engine
{
namespace
{
constexpr uint32_t kStandardLeaf = 1;
constexpr uint32_t kExtendedLeaf = 0x80000001;
constexpr uint32_t kPowerLeaf = 0x80000007;

struct FeatureSource
{
    uint32_t feature;
    const char* name;
    uint32_t leaf;
    int edxBit;
};

constexpr FeatureSource kFeatures[] = {
    {CpuFeature::RDTSC, " RDTSC", kStandardLeaf, 4},
    {CpuFeature::MMX, " MMX", kStandardLeaf, 23},
    {CpuFeature::MMXExt, " MMXExt", kExtendedLeaf, 22},
    {CpuFeature::Amd3DNow, " 3DNow", kExtendedLeaf, 31},
    {CpuFeature::Amd3DNowExt, " 3DNowExt", kExtendedLeaf, 30},
    {CpuFeature::SSE, " SSE", kStandardLeaf, 25},
    {CpuFeature::SSE2, " SSE2", kStandardLeaf, 26},
    {CpuFeature::ThermalMonitor, " TM", kStandardLeaf, 29},
    {CpuFeature::ACPI, " ACPI", kStandardLeaf, 22},
};

bool HasPowerStateControl(const CCpuInfo::LeafReader& readLeaf)
{
    constexpr uint32_t kFrequencyAndVoltageControl = 0x6;
    constexpr uint32_t kHardwareStateControl = 0x80;
    constexpr uint32_t kLastBasicFamily = 0xF;
    constexpr uint32_t kLastExtendedModel = 6;

    const uint32_t signature = readLeaf(kStandardLeaf).eax;
    const uint32_t family = signature >> 8 & 0xF;
    const uint32_t extendedModel = signature >> 16 & 0xF;
    const uint32_t extendedFamily = signature >> 20 & 0xFF;
    const uint32_t power = readLeaf(kPowerLeaf).edx;

    if (extendedFamily > 0)
        return (power & kHardwareStateControl) != 0;
    return family == kLastBasicFamily && extendedModel <= kLastExtendedModel &&
           (power & kFrequencyAndVoltageControl) == kFrequencyAndVoltageControl;
}
} // namespace

CCpuInfo& CCpuInfo::Instance()
{
    static CCpuInfo instance;
    return instance;
}

uint32_t CCpuInfo::ReadFeatures(const LeafReader& readLeaf)
{
    uint32_t features = HasPowerStateControl(readLeaf) ? CpuFeature::PowerStateControl : 0;
    for (const FeatureSource& source : kFeatures)
    {
        if (readLeaf(source.leaf).edx >> source.edxBit & 1)
            features |= source.feature;
    }
    return features;
}

void CCpuInfo::Detect()
{
    features = ReadFeatures(Platform::ReadProcessorLeaf);
    speedMHz = Has(CpuFeature::RDTSC) ? Platform::MeasureProcessorSpeed() : 0;
    processorCount = Platform::CountProcessors();
    Log();
}

void CCpuInfo::Log() const
{
    const ScopedLogSection section("CPU Info");
    CLog& log = CLog::Instance();
    if (speedMHz != 0)
        log.WriteLine("Speed : %d MHz", speedMHz);
    log.WriteLine("Number of Processors : %d", processorCount);
    log.WriteLine("Endian : %s", "Little");

    CString names;
    for (const FeatureSource& source : kFeatures)
    {
        if (Has(source.feature))
            names += source.name;
    }
    log.WriteLine("Features :%s", names);
}
} // namespace Engine
