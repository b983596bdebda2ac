// The store's area on flash and its table of descriptors.
#pragma once

#include <cstdint>
#include <optional>

#include "bsp/flash_dynamic.h"
#include "bsp/support/console.hpp"

namespace bsp::fdy {

using Descriptor = FDY_FILE_DESCR_S;
static_assert(sizeof(Descriptor) == 24);

constexpr uint32_t kMagicBytes = 8;
constexpr uint32_t kDescriptionBytes = 0x20000;
constexpr uint32_t kUnitBytes = 0x2000;
constexpr uint32_t kErased = 0xFFFFFFFF;
constexpr uint64_t kNoSlot = 0;

extern uint64_t g_u64FDYStartOffset;
extern uint32_t g_u32FDYAreaSize;
extern uint32_t g_ulFDYInitOK;

inline uint64_t first_slot()
{
    return g_u64FDYStartOffset + kMagicBytes;
}

inline uint64_t data_start()
{
    return g_u64FDYStartOffset + kDescriptionBytes;
}

inline uint64_t area_end()
{
    return g_u64FDYStartOffset + g_u32FDYAreaSize;
}

inline uint64_t allocation_end(const Descriptor &file)
{
    return uint64_t{file.u32Offset} + file.u32AllocLen;
}

/// Offsets come from flash, so no access leaves the area, whatever the table says.
bool in_area(uint64_t offset, uint64_t length);
bool read(uint64_t offset, void *bytes, uint64_t length);
bool write(uint64_t offset, const void *bytes, uint64_t length);

/// Converts between the order on flash and the processor's, in either direction.
Descriptor reordered(const Descriptor &descriptor);

std::optional<Descriptor> read_descriptor(uint64_t slot);
bool write_descriptor(uint64_t slot, const Descriptor &descriptor);

/// Why and where a walk over the table ended.
struct WalkEnd {
    enum { kStopped, kAtErasedSlot, kTableFull, kUnreadable } reason;
    uint64_t slot;
};

/// Shows `visit` each descriptor in use, from `slot` on, for as long as it returns true.
template <typename Visit>
WalkEnd walk(uint64_t slot, Visit visit)
{
    for (; slot + sizeof(Descriptor) <= data_start(); slot += sizeof(Descriptor)) {
        const std::optional<Descriptor> file = read_descriptor(slot);
        if (!file) return {WalkEnd::kUnreadable, slot};
        if (file->u32Status == kErased) return {WalkEnd::kAtErasedSlot, slot};
        if (!visit(*file)) return {WalkEnd::kStopped, slot};
    }
    return {WalkEnd::kTableFull, slot};
}

inline WalkEnd find(uint32_t id)
{
    return walk(first_slot(), [id](const Descriptor &file) { return file.u32FileID != id; });
}

void trace(Place at = Place::here());

}  // namespace bsp::fdy
