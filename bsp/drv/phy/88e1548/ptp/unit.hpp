#pragma once

#include <cstdint>
#include <initializer_list>

#include "bsp/drv/phy/88e1548/ptp/registers.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/drv/phy/88e1548/transfers.hpp"
#include "bsp/phy/88e1548_ptp/object.h"
#include "bsp/support/status.hpp"

namespace bsp::phy1548::ptp {

/// Keeps the first failure of a series of calls that are all made.
class FirstFailure {
public:
    void add(uint32_t result)
    {
        if (first_ == kOk) first_ = result;
    }
    [[nodiscard]] uint32_t result() const { return first_; }

private:
    uint32_t first_ = kOk;
};

/// The same for calls that are made from left to right: first_failure({a(), b()}).
inline uint32_t first_failure(std::initializer_list<uint32_t> results)
{
    FirstFailure failure;
    for (const uint32_t result : results) failure.add(result);
    return failure.result();
}

/// The PTP unit of the port that an exported operation works on. Failures are reported under the name of
/// the function that makes the Unit. Nothing is counted or printed through a handle that does not verify:
/// the result is then 5.
class Unit {
public:
    Unit(PHY1548_PTP_HANDLE handle, uint32_t port, Place at = Place::here())
        : handle_(handle), port_(port), at_(at)
    {}

    [[nodiscard]] PHY1548_PTP_HANDLE handle() const { return handle_; }
    [[nodiscard]] uint32_t port() const { return port_; }

    /// nullptr when the handle does not verify.
    [[nodiscard]] PHY1548_PTP_S *object() const;

    /// 0 for a live handle and a port that exists; else the code, counted and printed.
    [[nodiscard]] uint32_t refusal() const;

    /// The same, but the adapter must also have all that a register access needs.
    [[nodiscard]] uint32_t access_refusal() const;

    /// Only without an access_refusal().
    [[nodiscard]] PhyPath path() const;

    /// Counts and prints a bad argument, and returns 2.
    [[nodiscard]] uint32_t bad_argument() const;

    /// Passes a step's result on; a failure is counted and printed.
    [[nodiscard]] uint32_t checked(uint32_t result) const;

    // The exported register accesses. Addresses wrap at 16 bits; a failed read gives the value 0.

    [[nodiscard]] uint32_t read(uint32_t address, uint32_t &value) const;
    [[nodiscard]] uint32_t write(uint32_t address, uint32_t value) const;
    [[nodiscard]] uint32_t write_verified(uint32_t address, uint32_t value) const;

private:
    PHY1548_PTP_HANDLE handle_;
    uint32_t port_;
    Place at_;
};

}  // namespace bsp::phy1548::ptp
