#pragma once

#include "engine/core/exception.h"

#include <gmock/gmock.h>

#include <ostream>

namespace Engine
{

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.AsView() << '"';
}

} // namespace Engine

namespace Testing
{

/// EXPECT_THAT([&] { Load(file); }, ThrowsWith("Invalid count"));
template <class Exception = Engine::CException>
auto ThrowsWith(std::string_view messagePart)
{
    return testing::ThrowsMessage<Exception>(testing::HasSubstr(std::string(messagePart)));
}

} // namespace Testing
