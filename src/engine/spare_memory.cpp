/*
 * Asks glibc to trim free heap memory, and elsewhere or under AddressSanitizer does nothing.
 */
#include "engine/spare_memory.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace zelvo {

void returnSpareMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

}  // namespace zelvo
