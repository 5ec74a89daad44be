#pragma once
// Whether a piece of the process's memory is shared with another process.

namespace qtui {

// True when `address` lies in a mapping shared with other processes, as the window
// system's shared-memory images are; false for private memory or an unknown address.
bool InSharedMapping(const void* address);

}  // namespace qtui
