#pragma once

#include <string_view>

namespace Platform
{
/// A lock on a file that one holder has at a time. The system gives it up when the process ends, however it ends.
class InstanceLock
{
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    /// False only when someone else holds the lock; where no lock file can be made, nobody does.
    bool Acquire(std::string_view path);
    void Release();

private:
    int m_descriptor = -1;
};
} // namespace Platform
