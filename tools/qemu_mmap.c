// Preloaded into programs that run under QEMU 7, which takes MAP_FIXED_NOREPLACE for a mere hint.
// Wine probes its address space with that flag, and without this needs a minute to start.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/mman.h>

// QEMU sets the variable anew for each 32-bit program; 64-bit children must not inherit it.
__attribute__((constructor)) static void forget_preload(void) { unsetenv("LD_PRELOAD"); }

void* mmap64(void* address, size_t size, int protection, int flags, int file, off64_t offset) {
    __typeof__(mmap64)* real_mmap64 = dlsym(RTLD_NEXT, "mmap64");
    void* mapped = real_mmap64(address, size, protection, flags, file, offset);
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == MAP_FAILED) return mapped;
    munmap(mapped, size);
    errno = EEXIST;
    return MAP_FAILED;
}
