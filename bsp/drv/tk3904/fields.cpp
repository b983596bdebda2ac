/*
 * Each step passes one field to the guarded register access and merges its code, so later steps
 * run even after a failure.
 */
#include "bsp/drv/tk3904/fields.hpp"

namespace bsp::tk3904 {

Sequence &Sequence::write(Field field, uint32_t value)
{
    if (value > UINT16_MAX) return note(kOutOfRange);
    return note(TK3904_REG_Write(field.reg, low_half(value), field.first, field.last, chip_type_));
}

Sequence &Sequence::write(std::span<const FieldWrite> table, uint32_t base)
{
    for (const auto &[field, value] : table) write(field + base, value);
    return *this;
}

uint16_t Sequence::read(Field field)
{
    uint16_t value = 0;
    note(TK3904_REG_Read(field.reg, &value, field.first, field.last, chip_type_));
    return value;
}

uint32_t Sequence::read_pair(Field high)
{
    // Read in a statement of its own because C++ leaves the order of evaluating function arguments
    // open.
    const uint16_t upper = read(high);
    return join_halves(upper, read({high.reg + 1}));
}

}  // namespace bsp::tk3904
