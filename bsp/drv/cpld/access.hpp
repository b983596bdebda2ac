// Byte and bit access to the registers of CPLD 0, for every driver that has signals there.
#pragma once

#include <cstdint>

#include "bsp/cpld.h"
#include "bsp/support/bits.hpp"

namespace bsp::cpld {

/// One bit of a register.
struct Signal {
    uint32_t reg;
    uint32_t bit;
};

/// A way to the registers. A change is always one read and one write, even when the byte stays the same.
template <pFuncCpldReadReg kRead, pFuncCpldWriteReg kWrite>
struct Access {
    /// A read that cannot be made gives `preset`.
    [[nodiscard]] uint8_t read(uint32_t reg, uint8_t preset = 0) const
    {
        kRead(0, reg, &preset);
        return preset;
    }

    void write(uint32_t reg, uint8_t value) const { kWrite(0, reg, value); }

    /// Replaces the bits of `mask` with those of `value`.
    void modify(uint32_t reg, uint32_t mask, uint32_t value) const
    {
        write(reg, with_masked(read(reg), mask, value));
    }

    [[nodiscard]] bool test(Signal signal) const { return has_bit(read(signal.reg), signal.bit); }
    void set(Signal signal, bool level) const
    {
        write(signal.reg, with_bit(read(signal.reg), signal.bit, level));
    }
};

/// Through the configured access functions.
inline constexpr Access<CPLDRW_ReadReg, CPLDRW_WriteReg> direct;

/// Through the operations table, whose slots the host may replace.
inline constexpr Access<CPLD_RegRead, CPLD_RegWrite> via_table;

}  // namespace bsp::cpld
