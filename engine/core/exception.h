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

/// An XML attribute whose value is not of the kind that was asked for. The message is the reader's; the attribute's
/// name is kept for a caller that knows which file it came from.
class CXMLValueException : public CException
{
public:
    enum class Kind
    {
        Int,
        Float,
        Bool,
    };

    CXMLValueException(CString message, std::string_view attribute, Kind kind)
        : CException(std::move(message)), m_attribute(attribute), m_kind(kind)
    {
    }

    const CString& GetAttribute() const { return m_attribute; }
    Kind GetKind() const { return m_kind; }

private:
    CString m_attribute;
    Kind m_kind;
};

/// A picture size that the screen can show neither in full screen nor in a window.
class CVideoModeException : public CException
{
public:
    CVideoModeException(CString message, int desktopWidth, int desktopHeight)
        : CException(std::move(message)), m_desktopWidth(desktopWidth), m_desktopHeight(desktopHeight)
    {
    }

    int GetDesktopWidth() const { return m_desktopWidth; }
    int GetDesktopHeight() const { return m_desktopHeight; }

private:
    int m_desktopWidth;
    int m_desktopHeight;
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
