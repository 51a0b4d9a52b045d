// Counts what the program takes through operator new.
#pragma once

#include <cstddef>
#include <functional>

namespace stage_dialog::bench {

struct HeapUse {
    std::size_t allocations = 0;
    std::size_t bytes_held = 0;  // taken and not given back, by the allocator's sizes
};

// `work` frees nothing that was allocated before it, or bytes_held means nothing.
HeapUse heap_use(const std::function<void()>& work);

}  // namespace stage_dialog::bench
