/*
 * Replaces the global operator new and delete with malloc and free, and adds each call to the
 * HeapUse that heap_use() has set up for as long as its work runs.
 */
#include "heap.hpp"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// Null while timing. operator new has no other way to be told.
stage_dialog::bench::HeapUse* counting = nullptr;

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size);
    if (!block) throw std::bad_alloc();
    if (counting) {
        ++counting->allocations;
        counting->bytes_held += malloc_usable_size(block);
    }
    return block;
}

void operator delete(void* block) noexcept {
    // Must come before free(), after which the block's size can no longer be asked. A null block
    // counts as 0.
    if (counting) counting->bytes_held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

stage_dialog::bench::HeapUse stage_dialog::bench::heap_use(const std::function<void()>& work) {
    HeapUse use;
    counting = &use;
    work();
    counting = nullptr;
    return use;
}
