#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open binary file; null when it could not be opened.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Opens regular files only: no folder, pipe or device.
FileHandle OpenForReading(std::string_view path);

/// Creates the file or empties it.
FileHandle OpenForWriting(std::string_view path);

bool FileExists(std::string_view path);

/// The path as it is spelt on disk, when its parts may differ in the case of ASCII letters. An exact match wins.
/// Empty when there is no such file.
std::string FindFileIgnoringCase(std::string_view path);

enum class ReplaceResult
{
    Done,
    CannotOpen,
    CannotWrite,
};

/// Why a file could not be written, in the few kinds that a user can do something about.
enum class WriteFailure
{
    None,
    /// The disk, or the user's share of it, is full.
    NoRoom,
    /// The folder, or the disk, may not be written to.
    NotAllowed,
    /// A folder stands where the file should be.
    FolderInTheWay,
    /// The folder is missing, or a file stands where it should be.
    NoFolder,
    Other,
};

/// Gives the file new contents in one step: whatever fails, a power cut included, it holds the old bytes or the new.
/// When it fails and `why` is given, that tells the cause.
ReplaceResult ReplaceFile(std::string_view path, std::span<const uint8_t> contents, WriteFailure* why = nullptr);

} // namespace Platform
