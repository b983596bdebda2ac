// Clause-45 transfers: an address cycle, then a read or a write cycle.
#include "bsp/cpld.h"
#include "bsp/cpld_mdio.h"
#include "bsp/drv/cpld/device_file.hpp"
#include "bsp/drv/cpld_smi/engine.hpp"
#include "bsp/support/bits.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t kClockSetting = 0x282;
constexpr int kMostPolls = 7000;

// Bits of a port address.
constexpr uint32_t kUpperChannels = 7;
constexpr uint32_t kForceUpperChannels = 8;

/// One transfer on the open device. Its steps are numbered from 0, and a failed one is named on the console.
class Transfer {
public:
    explicit Transfer(const char *direction) : device_(File::open(kDevicePath, O_RDWR)), direction_(direction)
    {
        if (!device_) printf("open cpld fid %d error \n", fid());
    }

    bool address(uint8_t prtad, uint8_t devad, uint16_t regad)
    {
        return device_ && step(mdio_choice_phy(fid(), prtad)) && stop() &&
               step(mdio_choice_dev(fid(), devad)) && put(regad) && run(CMD_ADDR) && stop();
    }

    bool put(uint16_t data) { return step(mdio_write_data(fid(), data)); }
    bool get(uint16_t &data) { return step(mdio_read_data(fid(), data)); }
    bool stop() { return step(mdio_open_start(fid(), OP_STOP)); }

    bool run(phy_op_cmd command, Place caller = Place::here())
    {
        return step(mdio_op_cmd(fid(), command)) && step(mdio_open_start(fid(), OP_START)) &&
               mdio_check_op_status(fid(), kMostPolls, caller.line);
    }

private:
    [[nodiscard]] int fid() const { return device_.descriptor(); }

    bool step(bool succeeded)
    {
        if (!succeeded) printf(" %s error %d\n", direction_, steps_);
        ++steps_;
        return succeeded;
    }

    File device_;
    const char *direction_;
    int steps_ = 0;
};

uint8_t engine_port(uint16_t phyaddr)
{
    return low_byte(has_bit(phyaddr, kForceUpperChannels) ? phyaddr | bit(kUpperChannels) : phyaddr);
}

int frequency_result(int access_result)
{
    if (access_result != kDone) puts("\r\nmdio set frequency error \r");
    return access_result;
}

}  // namespace

int nlp_phy45_read(uint16_t phyaddr, uint8_t devad, uint16_t regad, uint16_t *value)
{
    if (!engine_is_described() || value == nullptr) return kError;

    Transfer transfer("read");
    uint16_t data = 0;
    const bool done = transfer.address(engine_port(phyaddr), devad, regad) && transfer.run(CMD_READ) &&
                      transfer.get(data) && transfer.stop();
    if (!done) return kError;
    *value = data;
    return kDone;
}

int nlp_phy45_write(uint16_t phyaddr, uint8_t devad, uint16_t regad, uint16_t val)
{
    if (!engine_is_described()) return kError;

    Transfer transfer("write");
    const uint8_t port = engine_port(with_bit(phyaddr, kUpperChannels, false));
    const bool done = transfer.address(port, devad, regad) && transfer.put(val) && transfer.run(CMD_WRITE) &&
                      transfer.stop();
    return done ? kDone : kError;
}

int mdio_set_frequency(uint8_t ucData)
{
    return frequency_result(CPLDDEBUG_WriteReg(0, kClockSetting, ucData));
}

int mdio_get_frequency(uint8_t *ucData)
{
    return frequency_result(CPLDDEBUG_ReadReg(0, kClockSetting, ucData));
}
