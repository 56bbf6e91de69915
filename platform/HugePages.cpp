/*
 * Rounds the buffer's start up and its end down to 2 MB boundaries, and advises huge pages only
 * when whole stretches lie between.
 */
#include "platform/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

void preferHugePages(const void *p, std::size_t n)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    // For example, at = 0x1F0000 and n = 0x300000 give from = 0x200000 and to = 0x400000: one
    // whole stretch is marked.
    const std::uintptr_t from = (at + kHuge - 1) & ~(kHuge - 1), to = (at + n) & ~(kHuge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}

} // namespace platform
