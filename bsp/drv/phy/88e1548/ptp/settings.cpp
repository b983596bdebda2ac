// The constants and switches of a port's PTP blocks.
#include "bsp/drv/phy/88e1548/ptp/unit.hpp"
#include "bsp/phy/88e1548_ptp/tai.h"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

/// Where a setting goes. kBoth is the egress block and then the ingress block.
enum Region { kEgress, kIngress, kBoth };

struct Setting {
    Region region;
    uint16_t offset;
    uint32_t value;
};

constexpr uint32_t kNanosecondsPerSecond = 1'000'000'000;
constexpr uint32_t kBlockOn = 9;
constexpr uint32_t kBlockOff = 8;
constexpr uint32_t kCutThrough = 0x7C;
constexpr uint32_t kStoreAndForward = 0x7F;

/// Writes and verifies every setting; returns the first failure.
uint32_t write_settings(const Unit &unit, std::initializer_list<Setting> settings)
{
    if (const uint32_t refused = unit.refusal()) return refused;
    FirstFailure failure;
    for (const Setting &setting : settings) {
        const auto write_from = [&](uint16_t base) {
            failure.add(unit.write_verified(base + setting.offset, setting.value));
        };
        if (setting.region != kIngress) write_from(block_base(unit.port(), PHY1548_PTP_BLK_EGR));
        if (setting.region != kEgress) write_from(block_base(unit.port(), PHY1548_PTP_BLK_IGR));
    }
    return failure.result();
}

}  // namespace

const uint16_t ptp_1step_base_addr[] = {0x2300, 0x3000, 0x3400, 0x3800, 0x3C00,
                                        0x4000, 0x4400, 0x4800, 0x4C00};

PHY1548_PTP_TYPE_E PHY88E1548_PTP_GetBaseAddrId(uint32_t port, PHY1548_PTP_BLK_E path)
{
    if (port >= kPortsPerChip || path > PHY1548_PTP_BLK_EGR) return kNoBlock;
    return block_type(port, path);
}

uint32_t PHY88E1548_PTP_UpdateInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    uint32_t unused = 0;
    const uint32_t read = unit.read(port_block(port) + kForwardingMode, unused);
    const std::initializer_list<Setting> constants = {
        {kBoth, 0x57, 0},
        {kBoth, 0x58, 0},
        {kBoth, 0x59, 0xFFFF},
        {kBoth, 0x5E, low_half(kNanosecondsPerSecond)},
        {kBoth, 0x5F, high_half(kNanosecondsPerSecond)},
        {kEgress, 0x5A, 1},
        {kEgress, kLatencyLow, 0xA40},
        {kEgress, kLatencyHigh, 0},
        {kEgress, 0x5D, 0},
        {kIngress, 0x5A, 0},
        {kIngress, 0x5B, 0},
        {kIngress, 0x5C, 0x88B5},
        {kIngress, 0x5D, 0x88B6},
    };
    return first_failure({read, write_settings(unit, constants)});
}

uint32_t PHY88E1548_PTP_ParserInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const std::initializer_list<Setting> constants = {
        {kEgress, 0x19, low_half(kNanosecondsPerSecond)},
        {kEgress, 0x1A, high_half(kNanosecondsPerSecond)},
        {kEgress, 0x1B, 0x8007},
        {kEgress, 0x1C, 0x88B5},
        {kEgress, 0x1D, 0x88B6},
        {kBoth, 0x10, 0xF00},
        {kBoth, 0x12, 1500},
        {kBoth, 0x13, 0},
        {kBoth, 0x14, 0x3000},
        {kBoth, 0x15, 0xF000},
        {kBoth, 0x16, 0xAAAA},
        {kBoth, 0x17, 0x300},
        {kBoth, 0x18, 0xFF00},
        {kBoth, 0x1E, 123},
        {kBoth, 0x1F, 320},
    };
    return write_settings(Unit(handle, port), constants);
}

uint32_t PHY88E1548_PTP_SetLatadj(PHY1548_PTP_HANDLE handle, uint32_t port, int ns)
{
    const uint32_t latency = as_unsigned(ns);
    return write_settings(Unit(handle, port), {{kEgress, kLatencyLow, low_half(latency)},
                                               {kEgress, kLatencyHigh, high_half(latency)}});
}

uint32_t PHY88E1548_PTP_SetSttTimer(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t cycles)
{
    return write_settings(Unit(handle, port), {{kEgress, control_register(STT_CTL), cycles}});
}

uint32_t PHY88E1548_PTP_SetDispTimer(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t cycles)
{
    return write_settings(Unit(handle, port), {{kEgress, control_register(DISP), cycles}});
}

uint32_t PHY88E1548_PTP_SetWiremacIpg11(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return Unit(handle, port).write_verified(port_block(port) + kWireMacGap, kGapOf11);
}

uint32_t PHY88E1548_PTP_SetCutthroughMode(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return Unit(handle, port).write_verified(port_block(port) + kForwardingMode, kCutThrough);
}

uint32_t PHY88E1548_PTP_SetStoreAndForwardMode(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    const uint16_t address = port_block(port) + kForwardingMode;
    printf("PHY88E1548_PTP_SetStoreAndForwardMode: addr[0x%x] value[0x%x] \r\n", address,
           PHY88E1548_PTP_ReadReg(handle, port, address));
    const uint32_t result = unit.write_verified(address, kStoreAndForward);
    printf("PHY88E1548_PTP_SetStoreAndForwardMode: readbackVal[0x%x] \r\n",
           PHY88E1548_PTP_ReadReg(handle, port, address));
    return result;
}

uint32_t PHY88E1548_PTP_EnablePtp(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return write_settings(Unit(handle, port), {{kBoth, control_register(CFG_GEN), kBlockOn},
                                               {kBoth, control_register(TS_QUEUE), 0x100}});
}

uint32_t PHY88E1548_PTP_DisablePtp(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return write_settings(Unit(handle, port), {{kBoth, control_register(CFG_GEN), kBlockOff}});
}

uint32_t PHY88E1548_PTP_DiableUnUsedIntr(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    return combined({
        unit.write_verified(0x210D, 0x7F),
        unit.write_verified(tai_register(PHY1548_PTP_1STEP_TAI_REGS_TAI_INTR_MASK), 0xF),
        unit.write_verified(0x001D, 0x3F),
        unit.write_verified(0x0046, 0xF),
    });
}

uint32_t PHY88E1548_PTP_SimpleInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    constexpr uint16_t kTimer = control_register(STT_CTL);
    printf("PHY88E1548_PTP_SimpleInit: addr1[0x%x] addr2[0x%x] \r\n",
           block_base(port, PHY1548_PTP_BLK_EGR) + kTimer, block_base(port, PHY1548_PTP_BLK_IGR) + kTimer);
    return first_failure(
        {write_settings(unit, {{kBoth, kTimer, 0x145}}), PHY88E1548_PTP_EnablePtp(handle, port)});
}
