/*
 * Implements the engine's two function tables: DSP words go to the Dsp model, register fields to a
 * map, and the mutex is a flag. The functions return 0 on success and find their state through one
 * pointer, which the EngineDriver constructor sets. An instance must therefore exist before a
 * table is used, and the latest one gets the calls.
 */
#include "sim/devices/engine_driver.hpp"

#include <utility>

#include "bsp/support/bits.hpp"

namespace sim {
namespace {

constexpr uint32_t kValueTooWide = 5;

EngineDriver *driver;  // the tables' functions have no context argument

uint32_t read_word(uint32_t address, uint16_t *value, uint32_t /*chip_type*/)
{
    if (driver->word_fault.strikes()) return driver->failure_code;
    *value = driver->dsp.load(address);
    return 0;
}

uint32_t write_word(uint32_t address, uint16_t value, uint32_t /*chip_type*/)
{
    if (driver->word_fault.strikes()) return driver->failure_code;
    driver->dsp.store(address, value);
    return 0;
}

uint32_t read_register(uint32_t number, uint16_t *value, uint8_t first, uint8_t last)
{
    if (driver->register_fault.strikes()) return driver->failure_code;
    *value = bsp::low_half(bsp::Bits{first, last}.of(driver->registers[number]));
    return 0;
}

uint32_t write_register(uint32_t number, uint16_t value, uint8_t first, uint8_t last)
{
    const bsp::Bits field{first, last};
    if (driver->register_fault.strikes()) return driver->failure_code;
    if (value > field.largest()) return kValueTooWide;
    driver->registers[number] = field.replaced(driver->registers[number], value);
    return 0;
}

uint32_t take()
{
    // A struck take returns 1 before the exchange, so `locked` keeps its old value.
    return driver->take_fault.strikes() || std::exchange(driver->locked, true);
}

uint32_t give()
{
    // Giving a mutex that is not locked returns 1 without counting towards give_fault.
    return !std::exchange(driver->locked, false) || driver->give_fault.strikes();
}

}  // namespace

const CLK_DSP_DRV_FUNC_S EngineDriver::kDspTable{read_word, write_word, read_register, write_register};
const CLK_SEM_DRV_FUNC_S EngineDriver::kSemTable{take, give};

EngineDriver::EngineDriver(Board &board) : dsp(board.device<Dsp>())
{
    driver = this;
}

}  // namespace sim
