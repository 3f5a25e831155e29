#pragma once

#include <initializer_list>
#include <type_traits>

namespace Engine
{

/// A set of the bits that an enumeration names. Bits without a name are kept, so stored words survive unchanged.
template <class Enum>
class Flags
{
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : m_bits(static_cast<Word>(flag)) {}
    constexpr Flags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags)
            Set(flag);
    }
    static constexpr Flags FromBits(Word bits) { return static_cast<Enum>(bits); }

    constexpr Word Bits() const { return m_bits; }
    /// Whether any of the given flags is set.
    constexpr bool Has(Flags flags) const { return (m_bits & flags.m_bits) != 0; }
    constexpr bool HasAll(Flags flags) const { return (m_bits & flags.m_bits) == flags.m_bits; }
    constexpr void Set(Flags flags, bool on = true) { m_bits = on ? m_bits | flags.m_bits : m_bits & ~flags.m_bits; }
    constexpr void Clear(Flags flags) { Set(flags, false); }

    constexpr Flags operator|(Flags other) const { return FromBits(m_bits | other.m_bits); }
    constexpr Flags operator&(Flags other) const { return FromBits(m_bits & other.m_bits); }
    constexpr bool operator==(const Flags&) const = default;

    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive.Serialize(m_bits);
    }

private:
    Word m_bits = 0;
};

} // namespace Engine
