/*
 * Connects an 88E1548P driver object to two simulated chips through plain function callbacks, and
 * logs each transfer that completes. The callbacks receive no context pointer, so they find the
 * fixture through a static pointer set at construction. Reads and writes then meet in one
 * function, which runs the test's hook, applies an injected fault, accesses the model and appends
 * to the log, in that order.
 */
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_object.h"
#include "sim/devices/phy88e1548.hpp"
#include "tests/support/board_test.hpp"

/// One clause-22 transfer that went through the fixture's adapter.
struct PhyTransfer {
    bool is_write;
    uint16_t address;
    uint16_t page;  ///< the one that was selected before the transfer
    uint16_t reg;
    uint16_t value;

    bool operator==(const PhyTransfer &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const PhyTransfer &transfer)
{
    return out << (transfer.is_write ? "write" : "read") << " PHY " << transfer.address << " page "
               << transfer.page << " register " << transfer.reg << " = " << transfer.value;
}

/// An 88E1548P chip object for chip 0 whose adapter goes straight to the model. It has four copper ports and
/// has not been brought up; `creation` makes one that has.
class Phy1548Test : public BoardTest {
protected:
    static constexpr uint32_t kAdapterFailure = 77;

    Phy1548Test()
    {
        // Comes before the parse, so that any adapter callback made from here on finds this
        // fixture.
        current_ = this;
        for (PHY1548_PORT_CFG_S &port : port_configs) port.ulPortMode = PHY1548_LINK_SDKCFG_LINE_COPPER;
        object.stCfg = memory;
        EXPECT_EQ(PHY88E1548_ConfigParse(handle, &creation), 0U);
    }

    ~Phy1548Test() override
    {
        EXPECT_EQ(board.time.held_locks(), 0);
        // The tables are given back with the same function that `memory` hands to the object.
        PHY88E1548_Free(object.stLinkCfg.pStPortCfg);
        PHY88E1548_Free(object.stCopPortFun);
        PHY88E1548_Free(object.stSGMIIPortFun);
    }

    /// Makes the chip, the object and `creation` another model.
    void set_model(uint16_t model)
    {
        chip.set_model(model);
        // The constructor has already parsed the configuration, so the object's own id is changed
        // along with the one in `chip_config`.
        object.stLinkCfg.ulDevId = chip_config.ulDevId = model;
    }

    /// The values that were written to a register, on any port.
    [[nodiscard]] std::vector<uint16_t> written(uint16_t page, uint16_t reg) const
    {
        // Values keep the order of the transfers and their repeats: writes of 1, 2 and 1 give {1,
        // 2, 1}.
        std::vector<uint16_t> values;
        for (const PhyTransfer &transfer : transfers) {
            if (transfer.is_write && transfer.page == page && transfer.reg == reg)
                values.push_back(transfer.value);
        }
        return values;
    }

    std::array<sim::Phy88e1548, 2> &chips = board.device<sim::Phy88e1548Pair>().chips;
    sim::Phy88e1548 &chip = chips[0];

    std::vector<PhyTransfer> transfers;
    sim::Fault mdio_fault;  ///< a failed transfer reaches neither the chip nor `transfers`
    std::function<void()> before_transfer;

    PHY1548_CFG_S memory{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset, PHY88E1548_Memcpy};
    PHY1548_ADP_FUC_S adapter{reset_chip,
                              read_register,
                              write_register,
                              PHY88E1548_MutexLock,
                              PHY88E1548_MutexUnLock,
                              PHY88E1548_DelayMs,
                              PHY88E1548_DbgPrintOnBrd};
    std::array<PHY1548_PORT_CFG_S, 4> port_configs{};
    PHY1548_CHIP_CFG_S chip_config{0, 44, 16, 4, port_configs.data()};
    // Holds pointers to its neighbours, so what a test changes in `chip_config`, `port_configs` or
    // `adapter` is seen through it.
    PHY1548_SDKCFG_S creation{&chip_config, &adapter};

    PHY1548_S object{};
    const PHY1548_HANDLE handle = reinterpret_cast<PHY1548_HANDLE>(&object);

private:
    static void reset_chip(uint32_t link) { current_->chips.at(link).reset(); }

    static uint32_t read_register(uint32_t link, uint16_t address, uint16_t reg, uint16_t *value)
    {
        return current_->carry(false, link, address, reg, *value);
    }

    static uint32_t write_register(uint32_t link, uint16_t address, uint16_t reg, uint16_t value)
    {
        // carry() takes a reference for the sake of reads; here it binds to this call's own copy.
        return current_->carry(true, link, address, reg, value);
    }

    uint32_t carry(bool is_write, uint32_t link, uint16_t address, uint16_t reg, uint16_t &value)
    {
        // Runs first, so a fault that the hook arms or a page that it selects already applies to
        // this transfer.
        if (before_transfer) before_transfer();
        if (mdio_fault.strikes()) return kAdapterFailure;
        sim::Phy88e1548 &target = chips.at(link);
        // The chip's base address plus 2 gives port 2.
        const unsigned port = address - sim::Phy88e1548Pair::kBaseAddresses.at(link);
        // Taken before the access, because a write to the page register changes the answer.
        const uint16_t page = target.page(port);
        if (is_write) {
            target.write(port, static_cast<uint8_t>(reg), value);
        } else {
            value = target.read(port, static_cast<uint8_t>(reg));
        }
        transfers.push_back({is_write, address, page, reg, value});
        return 0;
    }

    static inline Phy1548Test *current_ = nullptr;
};
