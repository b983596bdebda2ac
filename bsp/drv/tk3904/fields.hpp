// Bit fields of the clock chip's registers, and sequences of guarded accesses to them.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"
#include "bsp/tk3904/access.h"

namespace bsp::tk3904 {

constexpr uint32_t kNullPointer = 1;
constexpr uint32_t kNoWindow = 1;
constexpr uint32_t kLockFailed = 3;
constexpr uint32_t kNoSuchRegister = 4;
constexpr uint32_t kOutOfRange = 5;
constexpr uint32_t kSequenceFailed = 0xFFFFFFFF;

/// The boards that need different programming.
constexpr uint16_t kThisBoard = 2137;
constexpr uint16_t kSiblingBoard = 2133;

constexpr uint32_t sequence_result(uint32_t code)
{
    return code == kOk ? kOk : kSequenceFailed;
}

/// The bits `first` to `last` of a register; without them, the whole register.
struct Field {
    uint32_t reg;
    uint32_t first = 0;
    uint32_t last = 15;

    /// The same bits, that many registers further on.
    constexpr Field operator+(uint32_t registers) const { return {reg + registers, first, last}; }
};

constexpr Field flag(uint32_t reg, uint32_t number)
{
    return {reg, number, number};
}

struct FieldWrite {
    Field field;
    uint32_t value;
};

/// Guarded accesses that go on after a failure and collect their codes.
class Sequence {
public:
    explicit Sequence(uint32_t chip_type = TK3904_TYPEA) : chip_type_(chip_type) {}

    Sequence &write(Field field, uint32_t value);

    /// Writes a table whose registers count from `base`.
    Sequence &write(std::span<const FieldWrite> table, uint32_t base = 0);

    /// Writes the upper half to `high` and then the lower half to the register after it.
    Sequence &write_pair(Field high, uint32_t value)
    {
        return write(high, high_half(value)).write({high.reg + 1}, low_half(value));
    }

    /// Writes 1, then 0.
    Sequence &pulse(Field field) { return write(field, 1).write(field, 0); }

    /// A failed read gives 0.
    uint16_t read(Field field);
    uint32_t read_pair(Field high);

    /// Reads a field and drops its value.
    Sequence &touch(Field field)
    {
        read(field);
        return *this;
    }

    /// Counts the code of a step that was made elsewhere.
    Sequence &note(uint32_t code)
    {
        code_ |= code;
        return *this;
    }

    [[nodiscard]] bool failed() const { return code_ != kOk; }

    /// The three ways to report: the OR of all codes; 0 or 0xFFFFFFFF; 0 or 1.
    [[nodiscard]] uint32_t code() const { return code_; }
    [[nodiscard]] uint32_t result() const { return sequence_result(code_); }
    [[nodiscard]] uint32_t status() const { return status_of(!failed()); }

private:
    uint32_t chip_type_;
    uint32_t code_ = kOk;
};

/// One write on type A. Returns the access's own code, so 5 for a value that does not fit.
inline uint32_t write_field(Field field, uint32_t value)
{
    return Sequence().write(field, value).code();
}

/// Reads two fields and delivers them only if both reads succeed. Returns 0 or 0xFFFFFFFF.
template <typename Value>
uint32_t read_both(Field first, Value &first_value, Field second, Value &second_value, uint32_t chip_type)
{
    Sequence chip(chip_type);
    const uint16_t values[] = {chip.read(first), chip.read(second)};
    if (chip.failed()) return kSequenceFailed;
    first_value = values[0];
    second_value = values[1];
    return kOk;
}

}  // namespace bsp::tk3904
