#pragma once

namespace Platform
{

/// Keeps the calling thread on one of the processors that it may run on, counted from 0.
/// Does nothing when there is no such processor or the system refuses.
void PinThreadToProcessor(int index);

} // namespace Platform
