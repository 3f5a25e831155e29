#pragma once

#include "engine/sound/sample.h"

#include <vector>

namespace Engine::Sound
{

/// Remembers acquisitions of samples, and gives them all back to the registry when it goes.
class SampleResourceHolder : public CReferenced
{
public:
    SampleResourceHolder() = default;
    SampleResourceHolder(const SampleResourceHolder&) = delete;
    ~SampleResourceHolder() override { ReleaseAll(); }

    /// Takes over one acquisition.
    void Add(CRefPointer<CSample> sample) { m_samples.push_back(std::move(sample)); }
    void ReleaseAll();

    const std::vector<CRefPointer<CSample>>& GetSamples() const { return m_samples; }

private:
    std::vector<CRefPointer<CSample>> m_samples;
};

/// Throws CException when the sample is not loaded, or not by this holder.
CRefPointer<CSample> FindSampleFile(std::string_view fileName, const SampleResourceHolder& holder);

} // namespace Engine::Sound
