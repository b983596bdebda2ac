#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/drv/phy/88e1548/transfers.hpp"
#include "bsp/phy/88e1548_types.h"
#include "bsp/support/status.hpp"

namespace bsp::phy1548 {

inline PHY1548_S &chip_of(PHY1548_HANDLE handle)
{
    return *reinterpret_cast<PHY1548_S *>(handle);
}

/// The port that an exported operation works on. Failures are reported under the name of the function that
/// makes the Port, so make it in the operation itself and hand it to any helper.
class Port {
public:
    Port(PHY1548_HANDLE handle, uint32_t index, Place at = Place::here())
        : handle_(handle), index_(index), at_(at)
    {}

    [[nodiscard]] PHY1548_HANDLE handle() const { return handle_; }
    [[nodiscard]] uint32_t index() const { return index_; }
    [[nodiscard]] PHY1548_S &chip() const { return chip_of(handle_); }
    [[nodiscard]] uint16_t model() const { return chip().stLinkCfg.ulDevId; }
    [[nodiscard]] bool exists() const { return index_ < chip().stLinkCfg.ulTatolPortNum; }

    /// Only for a port that exists().
    [[nodiscard]] PHY1548_PORT_CFG_S &config() const { return chip().stLinkCfg.pStPortCfg[index_]; }
    [[nodiscard]] PhyPath path() const;

    /// Counts and prints a bad argument, and returns 2.
    [[nodiscard]] uint32_t bad_argument() const;

    /// Passes a step's result on; a failure is counted and printed.
    [[nodiscard]] uint32_t checked(uint32_t result) const;

    // One paged transaction each. The result is not yet checked(); a failed read leaves `value` alone.

    [[nodiscard]] uint32_t read(Register reg, uint16_t &value) const;
    [[nodiscard]] uint32_t read(Field field, uint16_t &value) const;
    [[nodiscard]] uint32_t write(Register reg, uint32_t value) const;
    [[nodiscard]] uint32_t write(Field field, uint32_t value) const;
    [[nodiscard]] uint32_t write_masked(Register reg, uint32_t value, uint32_t mask) const;

    // Whole operations, whose failures are counted and printed.

    /// Runs another exported operation on this port.
    template <typename Operation, typename... Arguments>
    [[nodiscard]] uint32_t step(Operation operation, Arguments... arguments) const
    {
        return checked(operation(handle_, index_, arguments...));
    }

    /// Reads a register or a field and stores decode(value) at `output`, which is checked for NULL.
    template <typename Source, typename Decode>
    [[nodiscard]] uint32_t query(Source source, uint32_t *output, Decode decode) const
    {
        if (output == nullptr) return bad_argument();
        uint16_t value = 0;
        const uint32_t result = checked(read(source, value));
        if (result == kOk) *output = decode(value);
        return result;
    }

    [[nodiscard]] uint32_t query(Field field, uint32_t *output) const
    {
        return query(field, output, [](uint16_t value) { return value; });
    }

    /// Ends an operation whose write gave `written`: if that succeeded, a reset applies the setting.
    [[nodiscard]] uint32_t apply(uint32_t written, uint32_t (*soft_reset)(PHY1548_HANDLE, uint32_t)) const;

    /// Sets a self-clearing bit and polls it. A time-out is 8, and is neither counted nor printed.
    [[nodiscard]] uint32_t reset_quietly(Field reset_bit) const;

    /// The same, but a time-out is printed.
    [[nodiscard]] uint32_t reset(Field reset_bit) const;

private:
    PHY1548_HANDLE handle_;
    uint32_t index_;
    Place at_;
};

}  // namespace bsp::phy1548
