/* Counts the heap allocations of a process: built as a shared object and
 * loaded with LD_PRELOAD, it prints at exit, on standard error, how many
 * times malloc, calloc, realloc and the aligned allocators were called and
 * how many bytes they were asked for in all.
 *
 *   cc -O2 -shared -fPIC bench/malloc_count.c -o malloc_count.so
 *   LD_PRELOAD=./malloc_count.so program args...
 */
#define _GNU_SOURCE
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* p, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static atomic_ulong calls;
static atomic_ulong bytes;

static void count(size_t size)
{
    atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
    atomic_fetch_add_explicit(&bytes, size, memory_order_relaxed);
}

void* malloc(size_t size)
{
    count(size);
    return __libc_malloc(size);
}

void* calloc(size_t count_, size_t size)
{
    count(count_ * size);
    return __libc_calloc(count_, size);
}

void* realloc(void* p, size_t size)
{
    count(size);
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size)
{
    count(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* p = memalign(alignment, size);
    if (!p)
        return 12; /* ENOMEM */
    *out = p;
    return 0;
}

__attribute__((destructor)) static void report(void)
{
    fprintf(stderr, "allocations: %lu calls, %lu bytes\n", (unsigned long)atomic_load(&calls),
            (unsigned long)atomic_load(&bytes));
}
