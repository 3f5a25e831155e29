#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Sorted, so that the outcome does not depend on the order in which the file system lists a folder.
std::vector<fs::path> Spellings(const fs::path& folder, const fs::path& name)
{
    std::vector<fs::path> spellings;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error))
    {
        const fs::path spelling = entry->path().filename();
        if (spelling != name && EqualIgnoringCase(spelling.native(), name.native()))
            spellings.push_back(spelling);
    }
    std::ranges::sort(spellings);
    return spellings;
}

std::string FindBelow(const fs::path& found, fs::path::iterator part, fs::path::iterator end)
{
    if (part == end)
        return FileExists(found.native()) ? found.native() : std::string();

    std::error_code error;
    if (!found.empty() && !fs::is_directory(found, error))
        return {};

    const auto descend = [&](const fs::path& name) { return FindBelow(found / name, std::next(part), end); };
    if (std::string exact = descend(*part); !exact.empty())
        return exact;
    for (const fs::path& spelling : Spellings(found, *part))
        if (std::string match = descend(spelling); !match.empty())
            return match;
    return {};
}

bool WriteThrough(FileHandle file, std::span<const uint8_t> contents)
{
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
           std::fclose(file.release()) == 0;
}

WriteFailure FailureOf(int error, const fs::path& target)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NotAllowed;
    case EISDIR:
        return WriteFailure::FolderInTheWay;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoFolder;
    default:
        break;
    }
    // A rename over a folder that is not empty fails with ENOTEMPTY or EEXIST.
    std::error_code ignored;
    return fs::is_directory(target, ignored) ? WriteFailure::FolderInTheWay : WriteFailure::Other;
}

// Some file systems cannot do this; the rename has happened all the same.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

FileHandle OpenForReading(std::string_view path)
{
    return FileHandle(FileExists(path) ? std::fopen(std::string(path).c_str(), "rbe") : nullptr);
}

FileHandle OpenForWriting(std::string_view path)
{
    return FileHandle(std::fopen(std::string(path).c_str(), "wbe"));
}

bool FileExists(std::string_view path)
{
    std::error_code error;
    return path.find('\0') == path.npos && fs::is_regular_file(path, error);
}

std::string FindFileIgnoringCase(std::string_view path)
{
    if (FileExists(path))
        return std::string(path);
    const fs::path parts(path);
    return FindBelow({}, parts.begin(), parts.end());
}

ReplaceResult ReplaceFile(std::string_view path, std::span<const uint8_t> contents, WriteFailure* why)
{
    const fs::path target(path);
    const std::string temporary = target.native() + ".tmp";
    const auto fail = [&](ReplaceResult result) {
        if (why)
            *why = FailureOf(errno, target);
        return result;
    };
    errno = 0;
    FileHandle file = OpenForWriting(temporary);
    if (!file)
        return fail(ReplaceResult::CannotOpen);

    if (!WriteThrough(std::move(file), contents) || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        const ReplaceResult result = fail(ReplaceResult::CannotWrite);
        std::remove(temporary.c_str());
        return result;
    }
    if (why)
        *why = WriteFailure::None;
    SyncFolder(target.parent_path());
    return ReplaceResult::Done;
}

} // namespace Platform
