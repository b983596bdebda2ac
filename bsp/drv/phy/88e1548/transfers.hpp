// Raw clause-22 transfers through an object's adapter, for chip objects and PTP objects alike.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/phy/88e1548_adapter.h"
#include "bsp/support/console.hpp"
#include "bsp/support/mutex_guard.hpp"

namespace bsp::phy1548 {

/// A port's PHY as an object reaches it, and where that object counts failed transfers.
struct PhyPath {
    const PHY1548_ADP_FUC_S &adapter;
    uint32_t link;
    uint32_t base_address;
    uint32_t port;
    uint32_t &mdio_errors;
    uint32_t &last_error;
    uint32_t failure_code;  ///< the object's result for a failed transfer
};

struct RegisterWrite {
    uint16_t number;
    uint16_t value;
};

/// A series of transfers that ends at its first failure. That one is printed and counted, and the adapter's
/// lock is released; later calls do nothing and reads give 0. So a sequence needs only look at result().
class Transfers {
public:
    explicit Transfers(const PhyPath &path, Place at = Place::here()) : path_(path), at_(at) {}

    uint16_t read(uint16_t number);
    void write(uint16_t number, uint16_t value);
    void write(std::span<const RegisterWrite> sequence);

    /// The adapter's delay and lock pair, where it has them.
    void delay_ms(uint32_t milliseconds) const;
    void lock_adapter() const;
    void unlock_adapter() const;

    /// 0, or the path's failure code.
    [[nodiscard]] uint32_t result() const { return failed_ ? path_.failure_code : 0; }

private:
    [[nodiscard]] uint16_t address() const { return static_cast<uint16_t>(path_.base_address + path_.port); }
    void fail(const char *format, uint32_t status);

    PhyPath path_;
    Place at_;
    bool failed_ = false;
};

/// While it lives, no other transaction and no interrupt handler can meet a foreign page on the chip. It ends
/// by enabling the interrupt, whatever that was before.
class PageGuard {
public:
    explicit PageGuard(uint32_t interrupt_channel) : channel_(interrupt_channel)
    {
        PHY88E1548_SetPhyIntEnable(channel_, 0);
    }
    ~PageGuard() { PHY88E1548_SetPhyIntEnable(channel_, 1); }

private:
    MutexGuard lock_{g_1548pRwMutex};
    uint32_t channel_;
};

/// The chip's bit among the CPLD's interrupt enables, which goes by the base address alone.
uint32_t interrupt_channel(const PhyPath &path);

// Whole transactions under a PageGuard. They return 0 or the path's failure code; a failure leaves the page
// selected and the output unchanged. The caller has checked the port.

uint32_t read_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t &value);
uint32_t write_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t value);
uint32_t modify_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t value, uint16_t mask);
uint32_t read_link_crypt(const PhyPath &path, uint16_t address, uint32_t &value);
uint32_t write_link_crypt(const PhyPath &path, uint16_t address, uint32_t value);

}  // namespace bsp::phy1548
