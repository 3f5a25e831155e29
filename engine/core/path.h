#pragma once

#include "engine/core/string.h"

// Operations on the text of paths; none looks at the disk. Both kinds of slash separate.

namespace Engine
{

constexpr bool IsPathSeparator(char character)
{
    return character == '/' || character == '\\';
}

CString ToForwardSlashes(std::string_view path);

/// The name below the folder, with forward slashes and with "." and ".." resolved. A name that begins with a slash
/// stands alone and loses the slash. Without a folder the name is returned untouched.
CString CombinePath(std::string_view name, std::string_view folder);

/// False for a name that is absolute, or whose ".." climb out of the folder in which it starts.
bool StaysInsideFolder(std::string_view name);

/// "spr/logo.png" and "de" give "spr/logo_de.png". Changes nothing when either is empty.
CString AddNameSuffix(std::string_view name, std::string_view suffix);

/// The parts of "spr/logo.png", in turn: "spr/", "logo.png", "logo" and ".png". They point into the argument.
std::string_view GetFolderPart(std::string_view path);
std::string_view GetFileName(std::string_view path);
std::string_view GetBaseName(std::string_view path);
std::string_view GetExtension(std::string_view path);

std::string_view RemoveExtension(std::string_view path);

} // namespace Engine
