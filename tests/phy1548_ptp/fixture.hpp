/*
 * Gives PTP tests a driver object whose MDIO traffic goes to the chip model through two plain
 * functions instead of the board's buses. Those functions can fail a chosen transfer, and they
 * turn the register traffic back into LinkCrypt addresses and values. The fault and the records
 * are static because the driver's callbacks carry no pointer to the fixture. They therefore
 * outlive a single test, and a test that checks the writes clears them first.
 */
#pragma once

#include <ostream>
#include <vector>

#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_ptp.h"
#include "sim/devices/phy88e1548_ptp.hpp"
#include "tests/support/board_test.hpp"

/// A LinkCrypt write, as the chip received it.
struct Written {
    uint32_t address;
    uint32_t value;

    bool operator==(const Written &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const Written &write)
    {
        return out << std::hex << write.address << " := " << write.value << std::dec;
    }
};

/// A PTP object for chip 0, on an adapter that goes straight to the chip model and records its traffic.
class PtpTest : public BoardTest {
protected:
    static constexpr uint64_t kTransfersPerAccess = 6;
    static constexpr PHY1548_PTP_FUNC_CFG_S kMemory{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset,
                                                    PHY88E1548_Memcpy};

    PHY1548_PTP_HANDLE create(uint32_t chip, const PHY1548_PTP_FUNC_CFG_S &memory = kMemory)
    {
        // Both structures end with this function, so the driver may use these pointers only during
        // the call.
        PHY1548_LINK_CFG_S address{chip, chip == 0 ? 16U : 28U};
        PHY1548_PTP_SDKCFG_S config{&address, &adapter};
        return PHY88E1548_PTP_Create(&memory, &config);
    }

    static sim::Phy88e1548 &chip(uint32_t number = 0)
    {
        return sim::Board::current().device<sim::Phy88e1548Pair>().chips.at(number);
    }

    sim::Ptp1588Unit &unit(uint32_t number = 0) { return board.device<sim::Ptp1588Pair>().units.at(number); }
    static uint32_t &word(uint32_t address, uint32_t number = 0)
    {
        return chip(number).link_crypt.word(static_cast<uint16_t>(address));
    }
    // The handle is the object's address as an integer.
    PHY1548_PTP_S &object() const { return *reinterpret_cast<PHY1548_PTP_S *>(ptp); }

    /// Fails the first transfer of a later LinkCrypt access, counted from 0.
    static void fail_access(uint64_t number) { mdio.fail_after(number * kTransfersPerAccess); }

    static inline sim::Fault mdio;
    static inline std::vector<Written> writes;
    static inline std::vector<uint32_t> reads;
    static inline uint16_t last_phy_address;

    PHY1548_ADP_FUC_S adapter{PHY88E1548_HdRstOnBrd,
                              read,
                              write,
                              PHY88E1548_MutexLock,
                              PHY88E1548_MutexUnLock,
                              PHY88E1548_DelayMs,
                              PHY88E1548_DbgPrintOnBrd};
    // This has to stay below the adapter, because members are initialised in the order of
    // declaration and create() passes the adapter on.
    PHY1548_PTP_HANDLE ptp = create(0);

private:
    static uint32_t read(uint32_t link, uint16_t address, uint16_t number, uint16_t *value)
    {
        // A failed read leaves the caller's value untouched, as a driver that ignores the result
        // would notice.
        if (mdio.strikes()) return 1;
        *value = chip(link).read(address % 4, static_cast<uint8_t>(number));
        return 0;
    }

    static uint32_t write(uint32_t link, uint16_t address, uint16_t number, uint16_t value)
    {
        // A failed transfer reaches neither the chip nor the records.
        if (mdio.strikes()) return 1;
        last_phy_address = address;
        if (number == 0) reads.push_back(value);
        // Register 1 opens an entry with its address, and registers 2 and 3 add the low and high
        // half of the value. Entries are therefore complete only after register 3, and register 1
        // has to come first.
        if (number == 1) writes.push_back({value, 0});
        if (number == 2) writes.back().value = value;
        if (number == 3) writes.back().value |= uint32_t{value} << 16;
        chip(link).write(address % 4, static_cast<uint8_t>(number), value);
        return 0;
    }
};
