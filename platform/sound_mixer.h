#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Platform
{

class CSoundMixer;

/// Interleaved frames of unsigned 8-bit or signed 16-bit samples.
struct PcmFormat
{
    int channels = 2;
    int bitsPerSample = 16;
    int rate = 44100;

    size_t FrameBytes() const { return static_cast<size_t>(channels * bitsPerSample / 8); }
};

/// A piece of sound with a play cursor. Any thread may use it, also while it plays. Offsets count bytes.
class CSoundBuffer
{
public:
    /// Volumes and pans are in hundredths of a decibel; this much attenuation is silence.
    static constexpr int kSilent = -10000;

    CSoundBuffer(const CSoundBuffer&) = delete;
    ~CSoundBuffer();

    /// A buffer that shares this one's sound but plays on its own.
    std::unique_ptr<CSoundBuffer> Duplicate() const;

    /// Returns how many bytes fitted.
    size_t Write(size_t offset, std::span<const uint8_t> bytes);

    /// Plays from the cursor. A buffer that has played to its end stops, with the cursor back at the start.
    void Play(bool loop);
    /// Leaves the cursor where it is.
    void Stop();
    bool IsPlaying() const;

    size_t GetPlayCursor() const;

    /// These return false for a value out of range, and then change nothing.
    bool SetPlayCursor(size_t offset);
    bool SetVolume(int volume);
    /// A positive pan attenuates the left side by that much, a negative one the right.
    bool SetPan(int pan);
    /// Frames per second.
    bool SetFrequency(int frequency);

private:
    friend class CSoundMixer;

    CSoundBuffer(CSoundMixer& mixer, const PcmFormat& format, std::shared_ptr<std::vector<int16_t>> samples);

    size_t GetFrameCount() const { return m_samples->size() / static_cast<size_t>(m_format.channels); }

    template <size_t kChannels>
    void AddTo(std::span<float> mix);

    CSoundMixer& m_mixer;
    const PcmFormat m_format;
    /// Widened to 16 bits as they are written.
    const std::shared_ptr<std::vector<int16_t>> m_samples;
    /// In frames, with 32 bits of fraction.
    uint64_t m_position = 0;
    int m_frequency;
    int m_volume = 0;
    int m_pan = 0;
    bool m_playing = false;
    bool m_looping = false;
};

/// Adds up its playing buffers into 16-bit stereo. It must outlive them.
class CSoundMixer
{
public:
    static constexpr int kRate = 44100;
    static constexpr size_t kChannels = 2;

    /// A silent, stopped buffer; null when it would be empty or the format cannot be played.
    std::unique_ptr<CSoundBuffer> CreateBuffer(const PcmFormat& format, size_t bytes);

    /// Produces the next frames and moves the cursors on.
    void Mix(std::span<int16_t> output);

private:
    friend class CSoundBuffer;

    /// Guards the list and the state of every buffer. It is never held while other code is called.
    std::mutex m_mutex;
    std::vector<CSoundBuffer*> m_buffers;
};

} // namespace Platform
