#pragma once

#include "engine/sound/sample_attributes.h"

namespace Engine::Sound
{

class CSampleBank;
class SampleResourceHolder;

/// One part of the sample bank. The lists change under the sound lock only.
struct CSoundPartData
{
    /// Null once the bank has been unloaded; the part is then empty.
    CSampleBank* bank = nullptr;
    CString name;
    std::vector<CFXAttributes> effects;
    std::vector<CMusicAttributes> music;
    /// Shared by the part's handles, and gone with the last of them.
    CWeakPointer<SampleResourceHolder> holder;

    CFXAttributes* FindFX(std::string_view id);
    CMusicAttributes* FindMusic(std::string_view id);

    /// Acquires every record's sample for the holder, when there is one.
    void AttachSamples(bool deferCreation);

    /// These three run under the sound lock.
    void Clear();
    void DropReleasedGroups();
    float GetDuckFactor() const;
};

} // namespace Engine::Sound
