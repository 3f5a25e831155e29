#pragma once

#include "engine/core/file_manager.h"
#include "engine/sound/decoders/sample_source.h"

namespace Engine::Sound
{

/// A segment that decodes a file of the file manager, from the file itself or from a copy in memory.
class CSampleDecoderBase : public ISampleSource
{
public:
    explicit CSampleDecoderBase(std::string_view name) : m_name(name) {}

    /// Picks the decoder by the input's next four bytes, which it leaves unread. Throws CException when none fits.
    static std::unique_ptr<CSampleDecoderBase> CreateDecoderByFileFormat(CStream& input, std::string_view name);

    /// Finds the file, trying ".ogg" and ".wav" on a name without them. The decoder of a missing file will not open.
    static std::unique_ptr<CSampleDecoderBase> CreateForFile(std::string_view name);

    /// False for a file that is missing or cannot be played. A header that is cut short throws CException.
    bool Open() final;
    void Close() final;
    bool IsOpen() const { return m_opened; }

    const CString& GetName() const { return m_name; }

    /// From here on an open decoder does not touch the disk.
    void CopyFileToMemory();

protected:
    /// Read the header from the input and fill in `m_info`; and let go of whatever that has set up.
    virtual bool BeginDecoding() = 0;
    virtual void EndDecoding() = 0;

    CStream& Input() { return m_copy ? static_cast<CStream&>(*m_copy) : m_file; }

private:
    CString m_name;
    CFile m_file;
    std::optional<CMemoryStream> m_copy;
    bool m_opened = false;
};

} // namespace Engine::Sound
