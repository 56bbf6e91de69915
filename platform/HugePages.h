#pragma once
// A hint for the big buffers of the lists and grids.
#include <cstddef>

namespace platform {

// Asks the system to map the untouched room of a big buffer in huge pages
// where it can (madvise on Linux, nothing elsewhere): a list of 100 000 lines
// then costs a few faults of 2 MB each instead of thousands of 4 KB. Only the
// whole 2 MB stretches inside [p, p + n) are marked.
void preferHugePages(const void *p, std::size_t n);

} // namespace platform
