// The clock chip's register window and its mutex.
#pragma once

#include "bsp/support/window.hpp"
#include "bsp/tk3904/access.h"

namespace bsp::tk3904 {

/// The window, addressed by register number and without a lock. False, after a message, when it is missing.
class RawRegisters {
public:
    static constexpr uint32_t kCount = 0x80000;

    RawRegisters() : window_(TK3904_GetUioMapAdrs("tk3904")) {}

    explicit operator bool() const { return static_cast<bool>(window_); }

    [[nodiscard]] uint16_t load(uint32_t reg) const { return window_.load16(2 * reg); }
    void store(uint32_t reg, uint16_t value) const { window_.store16(2 * reg, value); }

private:
    Window window_;
};

/// Whether the guarded accesses accept that register.
constexpr bool is_register(uint32_t reg)
{
    return reg < 0x1900 || (reg >= 0x3000 && reg < 0x7000);
}

inline pthread_mutex_t &register_mutex(uint32_t chip_type)
{
    return chip_type == TK3904_TYPEA ? g_semTK3904DescA : g_semTK3904DescB;
}

}  // namespace bsp::tk3904
