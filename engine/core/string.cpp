#include "engine/core/string.h"

#include "engine/core/fixed_block_pool.h"
#include "engine/core/number_reader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Engine
{
namespace
{

/// The pools behind one kind of string. Longer buffers come from the heap.
template <class Header, class Char>
class CStringManager
{
public:
    /// Never destroyed, so that a string in static storage can be released at any point of the exit.
    static CStringManager& Instance()
    {
        static auto* const manager = new CStringManager;
        return *manager;
    }

    /// Raises the capacity to that of the buffer handed out.
    void* Allocate(size_t& capacity)
    {
        SizeClass* sizeClass = FindSizeClass(capacity);
        if (!sizeClass)
            return ::operator new(BytesFor(capacity));
        capacity = sizeClass->capacity;
        return sizeClass->pool.Allocate();
    }

    void FreeData(void* buffer, size_t capacity)
    {
        if (SizeClass* sizeClass = FindSizeClass(capacity))
            sizeClass->pool.Free(buffer);
        else
            ::operator delete(buffer);
    }

private:
    struct SizeClass
    {
        SizeClass(size_t characters, size_t blocksPerChunk)
            : capacity(characters), pool(BytesFor(characters), blocksPerChunk)
        {
        }

        size_t capacity;
        CFixedBlockPool pool;
    };

    static size_t BytesFor(size_t capacity) { return sizeof(Header) + (capacity + 1) * sizeof(Char); }

    SizeClass* FindSizeClass(size_t capacity)
    {
        for (SizeClass& sizeClass : m_sizeClasses)
            if (capacity <= sizeClass.capacity)
                return &sizeClass;
        return nullptr;
    }

    SizeClass m_sizeClasses[4] = {{16, 32}, {24, 16}, {32, 16}, {64, 16}};
};

size_t Utf8SequenceLength(uint8_t lead)
{
    if (lead < 0xC2 || lead > 0xF4)
        return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

template <class Char>
CBasicString<Char>::CBasicString(View text)
{
    if (text.empty())
        return;
    Allocate(text.size());
    AppendInPlace(text);
}

template <class Char>
CBasicString<Char>::CBasicString(const CBasicString& other) noexcept : m_buffer(other.m_buffer)
{
    if (m_buffer)
        ++m_buffer->references;
}

template <class Char>
void CBasicString<Char>::Empty() noexcept
{
    Buffer* buffer = std::exchange(m_buffer, nullptr);
    if (buffer && --buffer->references == 0)
        CStringManager<Buffer, Char>::Instance().FreeData(buffer, static_cast<size_t>(buffer->capacity));
}

template <class Char>
void CBasicString<Char>::Allocate(size_t capacity)
{
    if (capacity > INT32_MAX)
        throw std::length_error("The string is too long");
    void* memory = CStringManager<Buffer, Char>::Instance().Allocate(capacity);
    m_buffer = new (memory) Buffer{1, 0, static_cast<int32_t>(capacity)};
}

template <class Char>
void CBasicString<Char>::AppendInPlace(View text)
{
    *std::copy(text.begin(), text.end(), m_buffer->Characters() + m_buffer->length) = kTerminator;
    m_buffer->length += static_cast<int32_t>(text.size());
}

template <class Char>
void CBasicString<Char>::Replace(int position, int count, View text)
{
    const int start = std::clamp(position, 0, Length());
    const View head = AsView().substr(0, start);
    const View tail = AsView().substr(start + std::clamp(count, 0, Length() - start));
    const size_t length = head.size() + text.size() + tail.size();

    if (m_buffer && start == Length() && m_buffer->references == 1 && std::cmp_less_equal(length, m_buffer->capacity))
    {
        AppendInPlace(text);
        return;
    }

    CBasicString result;
    if (length > 0)
    {
        result.Allocate(std::bit_ceil(length));
        for (const View piece : {head, text, tail})
            result.AppendInPlace(piece);
    }
    *this = std::move(result);
}

template <class Char>
int CBasicString<Char>::Insert(int position, View text)
{
    Replace(position, 0, text);
    return Length();
}

template <class Char>
int CBasicString<Char>::ReplaceAll(View find, View replacement)
{
    if (find.empty())
        return 0;

    CBasicString result;
    View rest = AsView();
    int count = 0;
    for (size_t match = rest.find(find); match != View::npos; match = rest.find(find), ++count)
    {
        result += rest.substr(0, match);
        result += replacement;
        rest.remove_prefix(match + find.size());
    }
    if (count > 0)
        *this = result + rest;
    return count;
}

template <class Char>
void CBasicString<Char>::MakeLower()
{
    if (!m_buffer)
        return;
    if (m_buffer->references > 1)
        *this = CBasicString(AsView());
    std::transform(begin(), end(), m_buffer->Characters(), ToLowerAscii<Char>);
}

template <class Char>
CBasicString<Char> CBasicString<Char>::Mid(int start, int count) const
{
    const View piece = AsView().substr(std::clamp(start, 0, Length()), std::max(count, 0));
    return std::ssize(piece) == Length() ? *this : CBasicString(piece);
}

template <class Char>
int CBasicString<Char>::CompareCStr(const Char* text) const
{
    if (!m_buffer || !text)
        return m_buffer ? 1 : text ? -1 : 0;
    return std::clamp(AsView().compare(text), -1, 1);
}

template <class Char>
CBasicString<Char> CBasicString<Char>::Concat(View first, View second)
{
    CBasicString result(first);
    result += second;
    return result;
}

template class CBasicString<char>;
template class CBasicString<char16_t>;

CWString ToWide(std::string_view text)
{
    text = text.substr(0, text.find('\0'));

    std::u16string wide;
    while (!text.empty())
    {
        const auto lead = static_cast<uint8_t>(text.front());
        const size_t length = Utf8SequenceLength(lead);
        if (length > text.size())
            break;

        uint32_t unit = length == 1 ? lead : lead & (0x7F >> length);
        for (const char continuation : text.substr(1, length - 1))
            unit = unit << 6 | (continuation & 0x3F);
        wide += static_cast<char16_t>(unit);
        text.remove_prefix(length);
    }
    return wide;
}

CString FromWide(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text)
    {
        const int continuations = unit < 0x80 ? 0 : unit < 0x800 ? 1 : 2;
        constexpr uint8_t kLeadBits[] = {0x00, 0xC0, 0xE0};
        bytes += static_cast<char>(kLeadBits[continuations] | unit >> (6 * continuations));
        for (int index = continuations - 1; index >= 0; --index)
            bytes += static_cast<char>(0x80 | (unit >> (6 * index) & 0x3F));
    }
    return bytes;
}

CString ToLower(std::string_view text)
{
    CString lower(text);
    lower.MakeLower();
    return lower;
}

int CompareNoCase(std::string_view first, std::string_view second)
{
    const auto order = std::lexicographical_compare_three_way(
        first.begin(), first.end(), second.begin(), second.end(),
        [](uint8_t left, uint8_t right) { return ToLowerAscii(left) <=> ToLowerAscii(right); });
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool EqualsNoCase(std::string_view first, std::string_view second)
{
    return first.size() == second.size() && CompareNoCase(first, second) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool ParseSignedInt(std::string_view text, int& position, int32_t& value)
{
    auto cursor = static_cast<size_t>(position);
    const bool found = ParseSignedInt(text, cursor, value);
    position = static_cast<int>(cursor);
    return found;
}

} // namespace Engine
