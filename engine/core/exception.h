#pragma once

#include "engine/core/format.h"

#include <exception>

namespace Engine
{

/// An error that the caller cannot handle. It carries nothing but its message, which may be empty.
class CException : public std::exception
{
public:
    CException() = default;
    explicit CException(CString message) : m_message(std::move(message)) {}

    template <class First, class... Rest>
    CException(const char* format, const First& first, const Rest&... rest)
        : m_message(FormatString(format, first, rest...))
    {
    }

    const CString& GetMessage() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    CString m_message;
};

namespace Reflection
{

class CReflectionException : public CException
{
public:
    using CException::CException;
};

class CInvokeNotImplementedException : public CReflectionException
{
public:
    using CReflectionException::CReflectionException;
};

class CComparisonNotPermittedException : public CReflectionException
{
public:
    using CReflectionException::CReflectionException;
};

class CComparisonOperatorNotSupportedException : public CReflectionException
{
public:
    using CReflectionException::CReflectionException;
};

class CCalculationNotPermittedException : public CReflectionException
{
public:
    using CReflectionException::CReflectionException;
};

class CTypeFormatException : public CReflectionException
{
public:
    using CReflectionException::CReflectionException;
};

} // namespace Reflection
} // namespace Engine

namespace PlaceSDK
{

class CPlaceException : public Engine::CException
{
public:
    using CException::CException;
};

} // namespace PlaceSDK

namespace LogicSDK
{

class CLogicException : public Engine::CException
{
public:
    using CException::CException;
};

} // namespace LogicSDK
