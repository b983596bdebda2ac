// The link and activity LEDs of the Ethernet ports.
#include "bsp/cpld.h"
#include "bsp/cpld_mdio.h"
#include "bsp/drv/cpld/device_file.hpp"
#include "bsp/support/bits.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t kBlinkSetting = 0x509;

enum Indication : uint32_t { kNoLink = 0, kLink = 1, kActivity = 2 };

/// Ports that share a pair of registers; the first port is bit 0.
struct PortGroup {
    uint32_t card;
    uint32_t first_port;
    uint32_t last_port;
    uint32_t link_off;
    uint32_t activity;
};

constexpr PortGroup kPortGroups[] = {
    {0, 0, 1, 0x501, 0x50A},
    {0, 2, 5, 0x508, 0x510},
    {1, 0, 7, 0x505, 0x50E},
    {2, 0, 7, 0x506, 0x50F},
};

const PortGroup *find_group(uint32_t card, uint32_t port)
{
    for (const PortGroup &group : kPortGroups) {
        if (group.card == card && port >= group.first_port && port <= group.last_port) return &group;
    }
    return nullptr;
}

bool change_bit(uint32_t reg, uint32_t number, bool set)
{
    uint8_t byte = 0;
    return CPLDDEBUG_ReadReg(0, reg, &byte) == kDone &&
           CPLDDEBUG_WriteReg(0, reg, with_bit(byte, number, set)) == kDone;
}

int refuse(const char *line)
{
    puts(line);
    return kError;
}

int report_error(Place caller = Place::here())
{
    printf("FUNCTION[%s] LINE[%d] ERROR!\n", caller.function, caller.line);
    return kError;
}

}  // namespace

int led_link_freq(uint8_t ucValue)
{
    return CPLDDEBUG_WriteReg(0, kBlinkSetting, ucValue) == kDone ? kDone : report_error();
}

int led_link_ack_enable(uint32_t card, uint32_t num, uint32_t enable)
{
    if (enable > kActivity) return refuse("please input enable = [0 - 2]");

    const PortGroup *group = find_group(card, num);
    if (group == nullptr) {
        if (card == 1 || card == 2) return refuse("please input num = [0-7 ]when card = 1/2");
        if (card == 0) return refuse("please input num = [0-5] when card = 0");
        return report_error();
    }

    const uint32_t number = num - group->first_port;
    const bool done = change_bit(group->link_off, number, enable == kNoLink) &&
                      change_bit(group->activity, number, enable == kActivity);
    return done ? kDone : report_error();
}
