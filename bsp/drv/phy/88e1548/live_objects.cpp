#include "bsp/drv/phy/88e1548/live_objects.hpp"

#include "bsp/os.h"
#include "bsp/support/buffer.hpp"

namespace bsp::phy1548 {

bool LiveObjects::add(uintptr_t handle)
{
    Buffer<Entry> entry(1);
    if (!entry) return false;
    entry[0] = {handle, first_};
    first_ = entry.release();
    return true;
}

void LiveObjects::remove(uintptr_t handle)
{
    for (Entry **link = &first_; *link != nullptr; link = &(*link)->next) {
        if ((*link)->handle == handle) return BSP_free(std::exchange(*link, (*link)->next));
    }
}

bool LiveObjects::contains(uintptr_t handle) const
{
    for (const Entry *entry = first_; entry != nullptr; entry = entry->next) {
        if (entry->handle == handle) return true;
    }
    return false;
}

}  // namespace bsp::phy1548
