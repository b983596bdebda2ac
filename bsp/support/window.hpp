#pragma once

#include <cstdint>

#include "bsp/os/platform/platform.hpp"
#include "bsp/support/byte_order.hpp"

namespace bsp {

/// A mapped register window, addressed by byte offset. False while it is not mapped; it must not be
/// accessed then.
class Window {
public:
    explicit Window(void *base) : base_(static_cast<uint8_t *>(base)) {}

    explicit operator bool() const { return base_ != nullptr; }

    [[nodiscard]] uint8_t load8(uint32_t offset) const { return platform::load8(base_ + offset); }
    void store8(uint32_t offset, uint8_t value) const { platform::store8(base_ + offset, value); }

    /// A device on a 16-bit bus, in the processor's own order.
    [[nodiscard]] uint16_t load16(uint32_t offset) const { return platform::load16(base_ + offset); }
    void store16(uint32_t offset, uint16_t value) const { platform::store16(base_ + offset, value); }

    /// The processor's registers and the parameter window.
    [[nodiscard]] uint32_t load_be32(uint32_t offset) const
    {
        return big_endian(platform::load32(base_ + offset));
    }
    void store_be32(uint32_t offset, uint32_t value) const
    {
        platform::store32(base_ + offset, big_endian(value));
    }

    [[nodiscard]] uint32_t load_le32(uint32_t offset) const
    {
        return little_endian(platform::load32(base_ + offset));
    }
    void store_le32(uint32_t offset, uint32_t value) const
    {
        platform::store32(base_ + offset, little_endian(value));
    }

private:
    uint8_t *base_;
};

}  // namespace bsp
