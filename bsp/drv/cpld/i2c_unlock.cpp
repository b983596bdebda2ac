// Frees a processor I2C bus whose data line a device holds low.
#include <iterator>

#include "bsp/board_config.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/os.h"
#include "bsp/support/status.hpp"

using namespace bsp;
using cpld::direct;

// Half a clock period in microseconds.
uint32_t g_ulI2cUnlockDelay = 5;

namespace {

constexpr uint32_t kAbsent = 0xFFFFFFFF;
constexpr uint32_t kSettleMs = 10;
constexpr int kClockPulses = 10;

// Clocks the bus with the data line released, so that a device stuck in the middle of a byte can
// shift out the rest and let go. Ten pulses cover the eight bits and the acknowledge.
void clock_out_and_stop(uint32_t line_register, uint32_t scl, uint32_t sda)
{
    const auto drive = [line_register](uint32_t high_lines, uint32_t microseconds) {
        direct.write(line_register, low_byte(high_lines));
        BSP_usDelay(microseconds);
    };
    const uint32_t half_period = g_ulI2cUnlockDelay;

    for (int pulse = 0; pulse < kClockPulses; ++pulse) {
        drive(sda | scl, half_period);
        drive(sda, half_period);
    }
    // These three steps form a stop condition: data goes low while the clock is low, the clock
    // rises, then data rises while the clock is high. Both lines end high, as on an idle bus.
    drive(0, half_period / 2);
    drive(scl, half_period / 2);
    drive(sda | scl, half_period);
}

}  // namespace

uint32_t CPLDDRV_I2cUnlock(uint32_t u32I2cBusId)
{
    const CpldBitMap *bits = BCDB_GetCpldBitMap();
    const CpldI2cUnlockMap *map = bits != nullptr ? bits->pI2cUnlockMap : nullptr;
    // Also bounds the bus number, which indexes all four arrays of the map.
    if (map == nullptr || u32I2cBusId >= std::size(map->au32ChannelNum)) return kFailed;

    BSP_taskDelay(kSettleMs);
    const uint32_t channel = map->au32ChannelNum[u32I2cBusId];
    const uint32_t enable_bit = map->au32RegUnlockEnBit[u32I2cBusId];
    const uint32_t scl_bit = map->au32RegUnlockSclBit[u32I2cBusId];
    const uint32_t sda_bit = map->au32RegUnlockSdaBit[u32I2cBusId];
    // A single missing entry means that this bus cannot be unlocked, and nothing has been written
    // yet.
    if (channel == kAbsent || enable_bit == kAbsent || scl_bit == kAbsent || sda_bit == kAbsent)
        return kFailed;

    // The channel is chosen before the unlock is enabled, and the enable register is cleared once
    // the stop condition is out.
    direct.write(map->u32RegAddrChannel, low_byte(channel));
    direct.write(map->u32RegAddrUnlockEn, low_byte(bit(enable_bit)));
    clock_out_and_stop(map->u32RegAddrUnlock, bit(scl_bit), bit(sda_bit));
    direct.write(map->u32RegAddrUnlockEn, 0);
    BSP_taskDelay(kSettleMs);
    return kOk;
}
