/*
 * Puts big pictures in an anonymous private memory mapping that the QImage owns through its
 * cleanup function. Small pictures are left to QImage's own allocation.
 */
#include "common/image/large_image.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace common {
namespace {

// Below this size the page faults cost little and QImage's own buffer serves.
constexpr std::size_t kLargeBytes = std::size_t{8} << 20;

struct Mapping {
    void* address;
    std::size_t length;
};

void releaseMapping(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

QImage AllocateLargeImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows aligned to 4 bytes, as QImage lays them out.
    const std::size_t bytesPerLine = ((static_cast<std::size_t>(width) * depth + 31) / 32) * 4;
    const std::size_t length = bytesPerLine * static_cast<std::size_t>(height);
    if (length < kLargeBytes || bytesPerLine > static_cast<std::size_t>(INT32_MAX)) {
        return QImage(width, height, format);
    }
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) {
        return {};
    }
#ifdef MADV_HUGEPAGE
    madvise(address, length, MADV_HUGEPAGE);
#endif
    // releaseMapping frees the mapping record together with the memory when the last QImage
    // sharing the buffer goes. If construction fails, it is released here instead.
    auto* mapping = new Mapping{address, length};
    QImage image(static_cast<uchar*>(address), width, height, static_cast<qsizetype>(bytesPerLine), format,
                 releaseMapping, mapping);
    if (image.isNull()) {
        releaseMapping(mapping);
    }
    return image;
}

} // namespace common
