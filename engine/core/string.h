#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine
{

/// Text in a counted buffer that copies share until one of them writes. Short buffers come from pools.
/// Copies may be made and dropped on any thread; one string object is written by one thread at a time.
/// Positions and lengths count characters, and a position outside the text is limited to it.
template <class Char>
class CBasicString
{
public:
    using View = std::basic_string_view<Char>;

    CBasicString() = default;
    CBasicString(const Char* text) : CBasicString(text ? View(text) : View()) {}
    CBasicString(const std::basic_string<Char>& text) : CBasicString(View(text)) {}
    CBasicString(View text);
    explicit CBasicString(Char character) : CBasicString(View(&character, character ? 1 : 0)) {}
    CBasicString(const CBasicString& other) noexcept;
    CBasicString(CBasicString&& other) noexcept : m_buffer(std::exchange(other.m_buffer, nullptr)) {}
    ~CBasicString() { Empty(); }

    CBasicString& operator=(CBasicString other) noexcept
    {
        std::swap(m_buffer, other.m_buffer);
        return *this;
    }

    int Length() const { return m_buffer ? m_buffer->length : 0; }
    bool IsEmpty() const { return Length() == 0; }

    /// The characters with their terminator; null for the nil string, which every empty string is.
    const Char* CStr() const { return m_buffer ? m_buffer->Characters() : nullptr; }
    /// The characters from an index on; never null.
    const Char* CStrAt(int index) const { return m_buffer ? CStr() + index : &kTerminator; }
    /// For C libraries; never null.
    const Char* c_str() const { return CStrAt(0); }

    View AsView() const { return View(c_str(), static_cast<size_t>(Length())); }
    operator View() const { return AsView(); }
    Char operator[](int index) const { return *CStrAt(index); }
    const Char* begin() const { return c_str(); }
    const Char* end() const { return c_str() + Length(); }

    /// Makes this the nil string.
    void Empty() noexcept;
    void Append(View text) { Replace(Length(), 0, text); }
    /// Returns the new length.
    int Insert(int position, View text);
    void Delete(int position, int count) { Replace(position, count, {}); }
    /// Returns the number of replacements. Inserted text is not searched again.
    int ReplaceAll(View find, View replacement);
    /// Folds ASCII letters only, whatever the user's locale.
    void MakeLower();

    CBasicString Mid(int start, int count = INT32_MAX) const;
    /// The searches answer -1 for "not there".
    int Find(View text) const { return IsEmpty() ? -1 : static_cast<int>(AsView().find(text)); }
    int FindChar(Char character, int start = 0) const
    {
        return static_cast<int>(AsView().find(character, static_cast<size_t>(start)));
    }
    int FindLastDot() const { return static_cast<int>(AsView().rfind(Char('.'))); }

    /// Unlike the operators, these two take the nil string for a null pointer: it is less than "", not equal to it.
    int CompareCStr(const Char* text) const;
    bool EqualsCStr(const Char* text) const { return CompareCStr(text) == 0; }

    static CBasicString Concat(View first, View second);

    CBasicString& operator+=(View text)
    {
        Append(text);
        return *this;
    }
    CBasicString& operator+=(Char character) { return *this += View(&character, 1); }

    template <std::convertible_to<View> Text>
    friend CBasicString operator+(const CBasicString& first, const Text& second)
    {
        return Concat(first, second);
    }
    friend CBasicString operator+(const Char* first, const CBasicString& second) { return Concat(first, second); }

    template <std::convertible_to<View> Text>
    bool operator==(const Text& other) const
    {
        return AsView() == View(other);
    }
    /// Unsigned byte order, the empty string first.
    template <std::convertible_to<View> Text>
    std::strong_ordering operator<=>(const Text& other) const
    {
        return AsView().compare(View(other)) <=> 0;
    }
    bool operator==(const CBasicString& other) const { return AsView() == other.AsView(); }
    std::strong_ordering operator<=>(const CBasicString& other) const { return *this <=> other.AsView(); }

private:
    /// The characters and their terminator follow this header.
    struct Buffer
    {
        std::atomic<int32_t> references;
        int32_t length;
        int32_t capacity;

        Char* Characters() { return reinterpret_cast<Char*>(this + 1); }
    };

    static constexpr Char kTerminator = 0;

    void Allocate(size_t capacity);
    void Replace(int position, int count, View text);
    /// Only for an unshared buffer with room for the text.
    void AppendInPlace(View text);

    Buffer* m_buffer = nullptr;
};

/// Bytes; UTF-8 where the text is shown.
using CString = CBasicString<char>;
/// UTF-16 units, for laying out and drawing text.
using CWString = CBasicString<char16_t>;

extern template class CBasicString<char>;
extern template class CBasicString<char16_t>;

/// Every UTF-8 sequence becomes one unit, so characters beyond U+FFFF lose their upper bits.
CWString ToWide(std::string_view text);
/// Every unit is encoded on its own, surrogate halves too.
CString FromWide(std::u16string_view text);

/// Case folding for names: ASCII letters only.
template <class Char>
constexpr Char ToLowerAscii(Char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a') : character;
}
CString ToLower(std::string_view text);
int CompareNoCase(std::string_view first, std::string_view second);
bool EqualsNoCase(std::string_view first, std::string_view second);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

/// Reads an optional '-' and decimal digits, moving the position behind them. Without a digit nothing changes.
bool ParseSignedInt(std::string_view text, int& position, int32_t& value);

} // namespace Engine

template <class Char>
struct std::hash<Engine::CBasicString<Char>> : std::hash<std::basic_string_view<Char>>
{
};
