/*
 * Asks Linux to use 2 MB pages for the 2 MB-aligned span inside a buffer of at least
 * kLargePageBufferBytes; on other systems it does nothing.
 */
#include "common/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace common {

void AdviseLargePages(void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size < kLargePageBufferBytes) {
        return;
    }
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end rounds down to 2 MB: an 8 MB buffer at 1 MB gives begin 2 MB
    // and end 8 MB, a 6 MB span.
    const std::uintptr_t begin = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (start + size) & ~(kLargePage - 1);
    if (end > begin) {
        // A refusal leaves the buffer on ordinary pages, which is no failure.
        static_cast<void>(madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE));
    }
#else
    // The casts mark the parameters as used in this branch.
    static_cast<void>(data);
    static_cast<void>(size);
#endif
}

} // namespace common
