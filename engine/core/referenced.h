#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Engine
{

/// The base of every shared object. A new object has no references; the last CRefPointer to let go deletes it.
/// Counting is not interlocked: an object belongs to one thread at a time.
class CReferenced
{
public:
    virtual ~CReferenced();

    void AddRef() const { ++m_strongCount; }
    void Release() const
    {
        if (--m_strongCount == 0)
            Destroy();
    }
    int32_t GetStrongCount() const { return m_strongCount; }

protected:
    CReferenced() = default;
    /// A copy is a new object, with counts of its own.
    CReferenced(const CReferenced&) {}
    CReferenced& operator=(const CReferenced&) { return *this; }

    /// Lets a constructor hand out references to its object: while this stands, dropping them deletes nothing.
    class ConstructionGuard
    {
    public:
        explicit ConstructionGuard(const CReferenced& object) : m_object(object) { ++m_object.m_strongCount; }
        ConstructionGuard(const ConstructionGuard&) = delete;
        ~ConstructionGuard() { --m_object.m_strongCount; }

    private:
        const CReferenced& m_object;
    };

private:
    template <class>
    friend class CWeakPointer;

    /// What weak pointers hold. It outlives the object until the last of them is gone.
    struct WeakLink
    {
        const CReferenced* object;
        int32_t holders;

        void Release();
    };

    void Destroy() const;
    WeakLink* AcquireWeakLink() const;
    void CutWeakLink() const;

    mutable int32_t m_strongCount = 0;
    mutable WeakLink* m_weakLink = nullptr;
};

/// Owns one reference. T may be incomplete wherever the pointer is only copied, tested or dropped.
template <class T>
class CRefPointer
{
public:
    CRefPointer() = default;
    CRefPointer(std::nullptr_t) {}
    CRefPointer(T* object) : CRefPointer(object, object) {}
    CRefPointer(const CRefPointer& other) : CRefPointer(other.m_object, other.m_counted) {}
    CRefPointer(CRefPointer&& other) noexcept { Swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> CRefPointer(const CRefPointer<U>& other)
        : CRefPointer(other.m_object, other.m_counted)
    {
    }

    ~CRefPointer()
    {
        if (m_counted)
            m_counted->Release();
    }

    /// The old object is released last, so its destructor already sees the new one here.
    CRefPointer& operator=(CRefPointer other) noexcept
    {
        Swap(other);
        return *this;
    }

    void Reset() { *this = nullptr; }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    template <class U>
    bool operator==(const CRefPointer<U>& other) const
    {
        return m_object == other.Get();
    }
    bool operator==(const T* other) const { return m_object == other; }

private:
    template <class>
    friend class CRefPointer;
    template <class>
    friend class CWeakPointer;

    CRefPointer(T* object, const CReferenced* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->AddRef();
    }

    void Swap(CRefPointer& other)
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const CReferenced* m_counted = nullptr;
};

template <class T, class... Arguments>
CRefPointer<T> MakeRef(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

/// Watches an object without keeping it. It gives null unless some CRefPointer holds the object.
template <class T>
class CWeakPointer
{
public:
    CWeakPointer() = default;
    CWeakPointer(std::nullptr_t) {}
    CWeakPointer(T* object) : CWeakPointer(object, object) {}

    template <class U>
    requires std::convertible_to<U*, T*> CWeakPointer(const CRefPointer<U>& strong)
        : CWeakPointer(strong.m_object, strong.m_counted)
    {
    }

    CWeakPointer(const CWeakPointer& other) : m_object(other.m_object), m_link(other.m_link)
    {
        if (m_link)
            ++m_link->holders;
    }

    ~CWeakPointer()
    {
        if (m_link)
            m_link->Release();
    }

    CWeakPointer& operator=(CWeakPointer other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_link, other.m_link);
        return *this;
    }

    void Reset() { *this = nullptr; }

    bool IsAlive() const { return m_link && m_link->object && m_link->object->m_strongCount > 0; }
    T* Get() const { return IsAlive() ? m_object : nullptr; }
    CRefPointer<T> Lock() const { return IsAlive() ? CRefPointer<T>(m_object, m_link->object) : nullptr; }

    /// Two pointers whose objects are gone are equal.
    bool operator==(const CWeakPointer& other) const { return Get() == other.Get(); }

private:
    CWeakPointer(T* object, const CReferenced* counted)
        : m_object(object), m_link(counted ? counted->AcquireWeakLink() : nullptr)
    {
    }

    T* m_object = nullptr;
    CReferenced::WeakLink* m_link = nullptr;
};

} // namespace Engine
