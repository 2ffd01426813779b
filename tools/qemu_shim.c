// Preloaded into programs that run under QEMU 7, to steer Wine round two of its faults.

#define _GNU_SOURCE
#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

// QEMU sets the variable anew for each 32-bit program; 64-bit children must not inherit it.
__attribute__((constructor)) static void forget_preload(void) { unsetenv("LD_PRELOAD"); }

// QEMU has one table of thread-local segments for all threads, so the thread that Wine starts for
// a Ctrl-C would overwrite the main thread's. With no segment free, Wine keeps its own elsewhere;
// and glibc gives a new thread the segment of its creator, so the creator borrows a spare one.
static unsigned short spare_selector;

static unsigned short exchange_gs(unsigned short selector) {
    unsigned short old;
    __asm__ volatile("mov %%gs, %0; mov %1, %%gs" : "=&r"(old) : "r"(selector) : "memory");
    return old;
}

static struct user_desc own_segment(int entry) {
    return (struct user_desc){.entry_number = entry,
                              .base_addr = (unsigned)__builtin_thread_pointer(),
                              .limit = 0xfffff,
                              .seg_32bit = 1,
                              .limit_in_pages = 1,
                              .useable = 1};
}

__attribute__((constructor)) static void use_up_thread_segments(void) {
    for (struct user_desc segment = own_segment(-1); syscall(SYS_set_thread_area, &segment) == 0;
         segment = own_segment(-1)) {
        spare_selector = segment.entry_number << 3 | 3;
    }
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                   void* argument) {
    __typeof__(pthread_create)* real_pthread_create = dlsym(RTLD_NEXT, "pthread_create");
    struct user_desc spare = own_segment(spare_selector >> 3);
    syscall(SYS_set_thread_area, &spare);
    const unsigned short own_selector = exchange_gs(spare_selector);
    const int result = real_pthread_create(thread, attributes, run, argument);
    exchange_gs(own_selector);
    return result;
}

// QEMU takes MAP_FIXED_NOREPLACE for a mere hint. Wine probes its address space with that flag,
// and would need a minute to start.
void* mmap64(void* address, size_t size, int protection, int flags, int file, off64_t offset) {
    __typeof__(mmap64)* real_mmap64 = dlsym(RTLD_NEXT, "mmap64");
    void* mapped = real_mmap64(address, size, protection, flags, file, offset);
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == MAP_FAILED) return mapped;
    munmap(mapped, size);
    errno = EEXIST;
    return MAP_FAILED;
}
