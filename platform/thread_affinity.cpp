#include "platform/thread_affinity.h"

#include <sched.h>

namespace Platform
{

void PinThreadToProcessor(int index)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
    {
        if (!CPU_ISSET(processor, &allowed) || index-- != 0)
            continue;
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(processor, &only);
        sched_setaffinity(0, sizeof only, &only);
        return;
    }
}

} // namespace Platform
