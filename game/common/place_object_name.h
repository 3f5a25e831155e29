#pragma once

#include "engine/core/string.h"

#include <optional>

/// The path of a place object: "file:layer:object" or "file:layer:group:child".
struct PlaceObjectName
{
    Engine::CString file;
    Engine::CString layer;
    Engine::CString object;
    /// Everything after the third colon.
    std::optional<Engine::CString> child;
};

/// Throws Engine::CException for a path of another form.
PlaceObjectName ParsePlaceObjectName(std::string_view path);
