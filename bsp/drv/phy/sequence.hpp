// Register accesses of the drivers behind the PHY framework.
#pragma once

#include <cstdint>

#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

namespace bsp::phy {

/// The accesses of one operation on one PHY. A failed access does not stop the following ones: all results
/// are OR-ed. `Address` is how the driver names a register.
template <typename Address, uint32_t (*Read)(uint32_t, Address, uint16_t *),
          uint32_t (*Write)(uint32_t, Address, uint16_t)>
class Sequence {
public:
    /// A register's value on its way from a read to a write. It is 0 when the read failed.
    struct Copy {
        Address address;
        uint16_t value;
        bool valid;

        [[nodiscard]] bool has(uint32_t mask) const { return (value & mask) != 0; }
        void set(uint32_t mask, bool on) { value = with_masked(value, mask, on ? mask : 0); }
        void set(Bits field, uint32_t field_value) { value = field.replaced(value, field_value); }
    };

    explicit Sequence(uint32_t id) : id_(id) {}

    [[nodiscard]] uint32_t result() const { return result_; }

    // The steps return the result so far.

    /// Takes in the result of a step that was made elsewhere.
    uint32_t add(uint32_t status) { return result_ |= status; }

    uint32_t write(Address address, uint16_t value) { return add(Write(id_, address, value)); }

    /// Writes nothing after a failed read, which would wipe the register's other bits.
    uint32_t write_back(const Copy &copy) { return copy.valid ? write(copy.address, copy.value) : result_; }

    /// Reads, changes as Copy::set() does, and writes back.
    template <typename Field, typename Value>
    uint32_t change(Address address, Field field, Value value)
    {
        Copy copy = read(address);
        copy.set(field, value);
        return write_back(copy);
    }

    Copy read(Address address)
    {
        uint16_t value = 0;
        const uint32_t status = Read(id_, address, &value);
        add(status);
        return {address, value, status == kOk};
    }

    /// Polls a bit that clears itself. A time-out makes the result 1.
    uint32_t await_clear(Address address, uint32_t mask, uint32_t most_reads)
    {
        for (uint32_t reads = 0; reads < most_reads; ++reads) {
            if (!read(address).has(mask)) return result_;
        }
        return result_ = kFailed;
    }

private:
    uint32_t id_;
    uint32_t result_ = kOk;
};

}  // namespace bsp::phy
