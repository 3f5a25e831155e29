#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Content
{

/// An outside program that is fed raw data and leaves a file.
class Encoder
{
public:
    /// The command reads standard input; " -o <file> -" is added to it.
    explicit Encoder(std::string command);
    Encoder(const Encoder&) = delete;
    ~Encoder();

    template <class T>
    void Feed(std::span<const T> values)
    {
        std::fwrite(values.data(), sizeof(T), values.size(), m_pipe);
    }

    /// Waits for the program and returns its file. Throws Engine::CException when it has failed.
    std::vector<uint8_t> Finish();

private:
    std::string m_command;
    std::filesystem::path m_folder;
    std::FILE* m_pipe;
};

} // namespace Content
