#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"

#include <memory>

namespace Engine::Sound
{

class SoundGroupBase;

/// A loaded sample: a file name tied to the driver's group. When it goes, the driver is asked to drop the group.
class CSample : public CReferenced
{
public:
    CSample(std::shared_ptr<SoundGroupBase> group, std::string_view fileName, bool deferred);
    CSample(const CSample&) = delete;
    ~CSample() override;

    /// In lower case, with forward slashes.
    const CString& GetName() const { return m_name; }
    /// Never null.
    const std::shared_ptr<SoundGroupBase>& GetGroup() const { return m_group; }

    /// In seconds. The position is the first voice's, and 0 while that is stopped; unwrapped, it counts loops.
    double GetPlayPosition(bool unwrapped) const;
    double GetDuration() const;
    bool IsPlaying() const;

private:
    CString m_name;
    std::shared_ptr<SoundGroupBase> m_group;
};

} // namespace Engine::Sound
