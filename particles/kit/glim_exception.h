#pragma once

#include "engine/core/exception.h"

namespace GlimParticles
{

class CGlimException : public Engine::CException
{
public:
    using CException::CException;

    const char* GetExceptionMessage() const { return what(); }
};

namespace GlimGraphics
{

class CGlimGraphicsException : public CGlimException
{
public:
    CGlimGraphicsException(std::string_view message, int result) : CGlimException(message), m_result(result) {}

    /// What the failing device call answered; -1 where none failed.
    int GetResult() const { return m_result; }

private:
    int m_result;
};

} // namespace GlimGraphics
} // namespace GlimParticles
