#pragma once

#include <cstdint>

namespace bsp::phy1548 {

/// The handles of the objects that exist, so that a stale one is recognised without reading freed memory.
class LiveObjects {
public:
    /// False when memory ran out.
    [[nodiscard]] bool add(uintptr_t handle);
    void remove(uintptr_t handle);
    [[nodiscard]] bool contains(uintptr_t handle) const;

private:
    struct Entry {
        uintptr_t handle;
        Entry *next;
    };

    Entry *first_ = nullptr;
};

/// Whether a memory table, or a record that begins like one, has all four functions.
template <typename Table>
bool has_memory_functions(const Table *table)
{
    return table != nullptr && table->pfCalloc != nullptr && table->pfFree != nullptr &&
           table->pfMemset != nullptr && table->pfMemcpy != nullptr;
}

}  // namespace bsp::phy1548
