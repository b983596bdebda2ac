// The heap: first fit over a static area, with freed neighbours merged as the search passes them.
#include <cstddef>
#include <cstdint>

#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"

namespace {

constexpr size_t kAlignment = 16;
constexpr size_t kAreaBytes = 1 << 20;

/// Each block starts with its size, header included, and whether it is in use.
struct alignas(kAlignment) Header {
    // The blocks tile the area without gaps, so this size added to a block's address gives the
    // next header or the area's end.
    size_t bytes;
    bool used;
};

alignas(kAlignment) unsigned char area[kAreaBytes];
bool formatted = false;

Header *at(size_t offset)
{
    return reinterpret_cast<Header *>(area + offset);
}

Header *next_of(Header *block)
{
    unsigned char *next = reinterpret_cast<unsigned char *>(block) + block->bytes;
    return next == area + kAreaBytes ? nullptr : reinterpret_cast<Header *>(next);
}

void merge_free_followers(Header *block)
{
    // Reads the grown size again on each pass, so free blocks of 64, 32 and 48 bytes in a row
    // become one of 144.
    for (Header *next = next_of(block); next != nullptr && !next->used; next = next_of(block)) {
        block->bytes += next->bytes;
    }
}

}  // namespace

void *bsp::platform::allocate(size_t bytes)
{
    if (!formatted) {
        *at(0) = {kAreaBytes, false};
        formatted = true;
    }
    if (bytes == 0 || bytes > kAreaBytes) return nullptr;
    // Rounding keeps every header aligned: 20 bytes become 32, and 48 with the header.
    const size_t needed = sizeof(Header) + (bytes + kAlignment - 1) / kAlignment * kAlignment;

    for (Header *block = at(0); block != nullptr; block = next_of(block)) {
        if (block->used) continue;
        merge_free_followers(block);
        if (block->bytes < needed) continue;
        // Splits only if the rest holds a header and 16 bytes more; a smaller rest stays in the
        // block, or it would be a header without memory.
        if (block->bytes - needed >= 2 * sizeof(Header)) {
            auto *rest = reinterpret_cast<Header *>(reinterpret_cast<unsigned char *>(block) + needed);
            *rest = {block->bytes - needed, false};
            block->bytes = needed;
        }
        block->used = true;
        return block + 1;
    }
    return nullptr;
}

void bsp::platform::release(void *memory)
{
    // Steps back over the header that allocate() skipped; merging waits for the next search.
    if (memory != nullptr) (static_cast<Header *>(memory) - 1)->used = false;
}

void BSP_free(void *ptr)
{
    bsp::platform::release(ptr);
}
