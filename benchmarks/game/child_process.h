#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench
{

/// Nanoseconds of the steady clock, which every process of the machine shares.
int64_t NowNanoseconds();

/// Starts a program, looked for on the PATH when its name has no slash, in `folder`, with `dataHome` for its user
/// data and the rest of this process's environment. Throws CException when it cannot be started.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& folder, const std::string& dataHome);
/// Its exit code, or 128 plus the signal that ended it.
int Wait(pid_t child);

/// This program's own file.
std::string OwnProgram();

/// Makes a folder that runs the built game: its packages, and "Settings.xml" with the attributes of the root and of
/// "graphics". Returns the folder.
std::string MakeGameFolder(const std::string& path, const std::string& root, const std::string& graphics);

} // namespace Bench
