#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

/// Each harness defines this: it hands one input to the reader that it exercises, and returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzzing
{

using Bytes = std::span<const uint8_t>;

/// Gives the input to the reader. Refusing it with an Engine::CException is the reader's right; any other exception
/// that escapes is a fault and aborts the program, so that the fuzzer keeps the input that raised it.
void Read(Bytes input, const std::function<void(Bytes)>& reader);

/// A folder of its own, the only one where the file manager looks for content. Readers that take a name find the
/// input there.
class ContentFolder
{
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;

    /// Replaces the file and returns its full path.
    std::string Write(std::string_view name, Bytes bytes) const;

    /// Makes the file manager forget its packages and search this folder alone, as at the start.
    void Remount() const;

    /// Mounts the packages of the game whose folder the variable DUSK_FUZZ_GAME names, so that a file can refer to the
    /// game's other content. Aborts when the variable is set but a package is refused.
    void MountGamePackages() const;

private:
    std::string m_path;
};

} // namespace Fuzzing
