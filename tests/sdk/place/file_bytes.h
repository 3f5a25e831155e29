#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Testing
{

/// Spells a file out word by word, independently of the archive: ints and floats are four bytes, texts have a
/// one-byte length.
struct FileBytes : std::vector<uint8_t>
{
    template <class... Fields>
    static FileBytes Of(const Fields&... fields)
    {
        FileBytes bytes;
        (bytes.Add(fields), ...);
        return bytes;
    }

    void Add(uint8_t byte) { push_back(byte); }
    void Add(int word) { Add(static_cast<uint32_t>(word)); }
    void Add(double number) { Add(std::bit_cast<uint32_t>(static_cast<float>(number))); }
    void Add(const FileBytes& more) { insert(end(), more.begin(), more.end()); }
    void Add(uint32_t word)
    {
        for (int shift = 0; shift < 32; shift += 8)
            push_back(static_cast<uint8_t>(word >> shift));
    }
    void Add(std::string_view text)
    {
        push_back(static_cast<uint8_t>(text.size()));
        insert(end(), text.begin(), text.end());
    }
};

template <class... Fields>
FileBytes Chunk(uint32_t id, uint32_t version, const Fields&... fields)
{
    const FileBytes body = FileBytes::Of(fields...);
    return FileBytes::Of(id, version, static_cast<uint32_t>(body.size()), body);
}

} // namespace Testing
