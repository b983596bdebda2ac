#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/support/status.hpp"

namespace bsp::phy1548 {

/// A visit to one port's PHY through the board's MDIO functions, without a chip object. It starts by noting
/// the selected page and ends with leave(). A failed transfer does not end it, but nothing is written to a
/// page that could not be selected. Locking is the caller's.
class BoardPhy {
public:
    BoardPhy(uint32_t chip, uint32_t port)
        : chip_(chip), address_(low_half((chip == 0 ? kChip0BaseAddress : g_usPhy2Addr) + port))
    {
        noted(PHY88E1548_MdioReadOnBrd(chip_, address_, kPageRegister, &kept_page_));
    }

    void select(uint16_t page)
    {
        selected_ = noted(PHY88E1548_MdioWriteOnBrd(chip_, address_, kPageRegister, page));
    }

    // These act on the page of the last select().

    /// Tells whether `value` came from that page. A failed read leaves it alone.
    bool read(Register reg, uint16_t &value)
    {
        return noted(PHY88E1548_MdioReadOnBrd(chip_, address_, reg.number, &value)) && selected_;
    }

    void write(Register reg, uint16_t value)
    {
        if (selected_) noted(PHY88E1548_MdioWriteOnBrd(chip_, address_, reg.number, value));
    }

    void modify(Field field, uint32_t value)
    {
        uint16_t word = 0;
        if (read(field.reg, word)) write(field.reg, field.bits.replaced(word, value));
    }

    /// Puts the noted page back. Returns the OR of all transfers' results.
    uint32_t leave()
    {
        select(kept_page_);
        return result_;
    }

private:
    bool noted(uint32_t result)
    {
        result_ |= result;
        return result == kOk;
    }

    uint32_t chip_;
    uint16_t address_;
    uint16_t kept_page_ = 0;
    bool selected_ = false;
    uint32_t result_ = kOk;
};

}  // namespace bsp::phy1548
