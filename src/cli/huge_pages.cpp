/*
 * Makes malloc serve everything from one heap, and asks the kernel to back its first GiB with huge
 * pages.
 */
#include "cli/huge_pages.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zelvo::cli {

void useHugePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
    constexpr int heapBytes = 1 << 30;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    // At 1.5 GiB this is above the block freed below, so that free does not return the heap to the
    // system.
    mallopt(M_TRIM_THRESHOLD, heapBytes + heapBytes / 2);
    // Address space only: it is not touched here.
    auto* heap = static_cast<char*>(std::malloc(heapBytes));
    if (heap == nullptr) return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The kernel wants an address on a page boundary: for a block 16 bytes into a 4096-byte page,
    // this adds 4080. The length is a page shorter so as to stay inside the block.
    madvise(heap + page - reinterpret_cast<std::uintptr_t>(heap) % page, heapBytes - page, MADV_HUGEPAGE);
    std::free(heap);
#endif
}

}  // namespace zelvo::cli
