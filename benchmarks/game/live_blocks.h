#pragma once

namespace Bench
{

/// Blocks from operator new that have not been deleted yet, in this process.
long CountLiveBlocks();

} // namespace Bench
