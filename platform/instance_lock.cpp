#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace Platform
{
bool InstanceLock::Acquire(std::string_view path)
{
    Release();
    m_descriptor = open(std::string(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return m_descriptor < 0 || flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void InstanceLock::Release()
{
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
}
} // namespace Platform
